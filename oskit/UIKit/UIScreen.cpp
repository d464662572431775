#include "UIKit/UIScreen.h"

UIScreen::UIScreen() : bounds_(CGRectMake(0, 0, 320, 480)), scale_(2) {}

UIScreen* UIScreen::mainScreen() {
    static UIScreen screen;
    return &screen;
}

void UIScreen::configure(CGSize pointSize, CGFloat scale) {
    bounds_ = CGRectMake(0, 0, pointSize.width, pointSize.height);
    scale_ = scale;
}

#include "TulmPageChrome.h"

#include <vector>

#include "TulmButton.h"
#include "TulmFormField.h"
#include "TulmResource.h"
#include "UIColorFlat.h"
#include "UIImageFlat.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIBarButtonItem.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIScreen.h"

CGFloat TulmPageChrome::pageWidth(bool landscape) {
    const CGRect screen = UIScreen::mainScreen()->bounds();
    return landscape ? screen.size.height : screen.size.width;
}

void TulmPageChrome::installNavigation(UIViewController& page, bool landscape, std::function<void()> back) {
    auto button = std::make_unique<UIButton>(CGRectMake(0, 0, 30, 30));
    button->setImage(TulmResource::image("back.png"), UIControlStateNormal);
    button->setImage(TulmResource::image("back_cl.png"), UIControlStateHighlighted);
    button->setAccessibilityLabel("返回");
    button->addTarget(std::move(back), UIControlEventTouchUpInside);
    page.navigationItem().setLeftBarButtonItem(std::make_unique<UIBarButtonItem>(std::move(button)));
    if (UINavigationController* navigation = page.navigationController()) {
        navigation->navigationBar()->setBackgroundImage(
            UIImageFlat::imageWithColor(UIColorFlat::rgb(30, 134, 218), 3, CGSizeMake(pageWidth(landscape), 44)));
        navigation->navigationBar()->showItem(&page.navigationItem());
    }
}

UIView* TulmPageChrome::addHeaderStrip(UIView* view, CGFloat width, const std::string& titleImage) {
    auto strip = std::make_unique<UIView>(CGRectMake(0, 0, width, kStripHeight));
    strip->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    auto title = std::make_unique<UIImageView>(CGRectMake(10, 6, 76, 17));
    if (std::shared_ptr<UIImage> image = TulmResource::image(titleImage)) title->setImage(image->CGImage());
    auto grey = std::make_unique<UIView>(CGRectMake(0, kStripHeight - 2, width, 2));
    grey->setBackgroundColor(UIColorFlat::rgb(214, 214, 214));
    auto blue = std::make_unique<UIView>(CGRectMake(0, kStripHeight - 2, 10 + 76, 2));
    blue->setBackgroundColor(UIColorFlat::rgb(0, 147, 255));
    UIView* added = view->adoptSubview(std::move(strip));
    added->adoptSubview(std::move(title));
    added->adoptSubview(std::move(grey));
    added->adoptSubview(std::move(blue));
    return added;
}

UIView* TulmPageChrome::addFormTable(UIView* view, CGFloat width, const std::vector<std::string>& captions) {
    auto box = std::make_unique<UIView>(CGRectMake(10, kStripHeight + 30, width - 20, 300));
    box->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    UIView* form = view->adoptSubview(std::move(box));
    auto table = std::make_unique<UIView>(CGRectMake(0, 0, width - 20, kRowHeight * captions.size()));
    table->setBackgroundColor(UIColorFlat::rgb(234, 234, 234));
    UIView* rows = form->adoptSubview(std::move(table));
    for (size_t i = 0; i < captions.size(); ++i) {
        auto caption = std::make_unique<UILabel>(CGRectMake(0, kRowHeight * i, kCaptionWidth, kRowHeight));
        caption->setText(captions[i]);
        caption->setFont(UIFont::systemFontOfSize(12));
        caption->setTextAlignment(UITextAlignmentCenter);
        rows->adoptSubview(std::move(caption));
        if (i > 0) {
            auto separator = std::make_unique<UIView>(CGRectMake(0, kRowHeight * i, width - 20, 0.5));
            separator->setBackgroundColor(UIColorFlat::rgb(214, 214, 214));
            rows->adoptSubview(std::move(separator));
        }
    }
    return rows;
}

UITextField* TulmPageChrome::addRowField(UIView* table, CGFloat top, CGFloat right, CGFloat fontSize,
                                         UIReturnKeyType returnKey, UITextFieldDelegate* delegate) {
    auto field = makeTulmFormField(CGRectMake(0, top, right, kRowHeight - 2), fontSize, returnKey, delegate);
    // The caption shows through the field's left part, which takes clicks for the field.
    auto caption = std::make_unique<UIView>(CGRectMake(0, 0, kCaptionWidth, kRowHeight - 2));
    caption->setUserInteractionEnabled(false);
    field->setLeftView(std::move(caption));
    field->setLeftViewMode(UITextFieldViewModeAlways);
    return table->adoptSubview(std::move(field));
}

std::unique_ptr<TulmButton> TulmPageChrome::button(const CGRect& frame, const std::string& title, UIColorRGBA colour,
                                                   UIColorRGBA pressed) {
    return TulmButton::flat(frame, title, colour, pressed, 3, UIFont::systemFontOfSize(10));
}

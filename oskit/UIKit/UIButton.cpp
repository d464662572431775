#include "UIKit/UIButton.h"

#include <algorithm>
#include <cmath>

#include "UIKit/UIDrawing.h"
#include "UIKit/UIImage.h"

UIButton::UIButton(const CGRect& frame) : UIControl(frame), font_(UIFont::systemFontOfSize(15)) {}

std::unique_ptr<UIButton> UIButton::buttonWithType(UIButtonType type) {
    auto button = std::make_unique<UIButton>(CGRectZero);
    if (type == UIButtonTypeRoundedRect) button->setTitleColor(UIColorRGBA{0, 0.48, 1, 1}, UIControlStateNormal);
    return button;
}

bool UIButton::isKindOfClassNamed(const std::string& className) const {
    return className == "UIButton" || UIControl::isKindOfClassNamed(className);
}

template <typename T>
T UIButton::lookUp(const std::map<unsigned, T>& values, unsigned state, const T& none) {
    // The exact state, then its single bits by priority, then normal.
    for (unsigned candidate :
         {state, state & UIControlStateDisabled, state & UIControlStateHighlighted, state & UIControlStateSelected}) {
        if (candidate == UIControlStateNormal) continue;
        auto it = values.find(candidate);
        if (it != values.end()) return it->second;
    }
    auto it = values.find(UIControlStateNormal);
    return it == values.end() ? none : it->second;
}

void UIButton::setTitle(const std::string& title, unsigned state) { titles_[state] = title; }

std::string UIButton::titleForState(unsigned state) const { return lookUp(titles_, state, std::string()); }

void UIButton::setTitleColor(UIColorRGBA colour, unsigned state) { titleColors_[state] = colour; }

UIColorRGBA UIButton::titleColorForState(unsigned state) const {
    return lookUp(titleColors_, state, UIColorRGBA{1, 1, 1, 1});
}

void UIButton::setImage(std::shared_ptr<UIImage> image, unsigned state) { images_[state] = std::move(image); }

std::shared_ptr<UIImage> UIButton::imageForState(unsigned state) const {
    return lookUp(images_, state, std::shared_ptr<UIImage>());
}

void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, unsigned state) {
    backgrounds_[state] = std::move(image);
}

std::shared_ptr<UIImage> UIButton::backgroundImageForState(unsigned state) const {
    return lookUp(backgrounds_, state, std::shared_ptr<UIImage>());
}

CGSize UIButton::contentSize() const {
    const std::string title = currentTitle();
    const CGSize text = title.empty() || !font_ ? CGSizeMake(0, 0) : UIMeasureText(title, *font_, 1e6);
    const std::shared_ptr<UIImage> image = currentImage();
    const CGSize picture = image ? image->size() : CGSizeMake(0, 0);
    return CGSizeMake(text.width + picture.width, std::max(text.height, picture.height));
}

CGRect UIButton::titleRect() const {
    const std::string title = currentTitle();
    if (title.empty() || !font_) return CGRectZero;
    const CGRect area = UIEdgeInsetsInsetRect(bounds(), titleInsets_);
    const CGSize text = UIMeasureText(title, *font_, 1e6);
    const std::shared_ptr<UIImage> image = currentImage();
    const CGFloat imageWidth = image ? image->size().width : 0;
    const CGFloat width = std::min(text.width, area.size.width);
    const CGFloat x = area.origin.x + (area.size.width - width - imageWidth) / 2 + imageWidth;
    const CGFloat y = area.origin.y + (area.size.height - text.height) / 2;
    return CGRectMake(std::round(x), std::round(y), std::ceil(width), text.height);
}

void UIButton::sizeToFit() {
    const CGSize size = contentSize();
    CGRect f = frame();
    f.size = CGSizeMake(std::ceil(size.width + titleInsets_.left + titleInsets_.right),
                        std::ceil(size.height + titleInsets_.top + titleInsets_.bottom));
    setFrame(f);
}

void UIButton::drawRect(CGContextRef context) {
    UIView::drawRect(context);
    const CGRect b = bounds();
    if (std::shared_ptr<UIImage> background = currentBackgroundImage()) background->drawInRect(context, b);
    const CGRect title = titleRect();
    if (std::shared_ptr<UIImage> image = currentImage()) {
        const CGSize s = image->size();
        const CGFloat x = title.size.width > 0 ? title.origin.x - s.width : (b.size.width - s.width) / 2;
        image->drawInRect(context,
                          CGRectMake(std::round(x), std::round((b.size.height - s.height) / 2), s.width, s.height));
    }
    if (title.size.width > 0) {
        UIDrawText(context, currentTitle(), title, *font_, UITextAlignmentLeft, titleColorForState(state()));
    }
}

std::string UIButton::accessibilityText() const {
    return accessibilityLabel().empty() ? currentTitle() : accessibilityLabel();
}

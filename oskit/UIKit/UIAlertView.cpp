#include "UIKit/UIAlertView.h"

#include <cmath>

#include "UIKit/UIDrawing.h"
#include "UIKit/UIScreen.h"

namespace {

const CGFloat kBoxWidth = 270;
const CGFloat kPadding = 16;
const CGFloat kButtonHeight = 44;
const CGFloat kTitleSize = 17;
const CGFloat kMessageSize = 13;
const CGFloat kTextGap = 6;
const CGFloat kScreenMargin = 16;
const UIColorRGBA kButtonBlue{0, 0.48, 1, 1};

std::vector<std::unique_ptr<UIAlertView>>& onScreen() {
    static std::vector<std::unique_ptr<UIAlertView>> alerts;
    return alerts;
}

std::shared_ptr<UIFont> boldFont(CGFloat size) {
    std::shared_ptr<UIFont> font = UIFont::fontWithName("Helvetica-Bold", size);
    return font ? font : UIFont::systemFontOfSize(size);
}

// The height of the lines of the text that fit in the room; nothing when not even one does.
CGFloat textBlockHeight(const std::string& text, const std::shared_ptr<UIFont>& font, CGFloat room) {
    if (text.empty() || !font || room < font->lineHeight()) {
        return 0;
    }
    return UIMeasureText(text, *font, kBoxWidth - 2 * kPadding, room).height;
}

}  // namespace

UIAlertView::UIAlertView(const std::string& title, const std::string& message, UIAlertViewDelegate* delegate,
                         const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles)
    : UIView(UIScreen::mainScreen()->bounds()), title_(title), message_(message), delegate_(delegate) {
    buttons_.push_back(cancelButtonTitle);
    buttons_.insert(buttons_.end(), otherButtonTitles.begin(), otherButtonTitles.end());
}

bool UIAlertView::isKindOfClassNamed(const std::string& className) const {
    return className == "UIAlertView" || UIView::isKindOfClassNamed(className);
}

UIAlertView& UIAlertView::show(std::unique_ptr<UIAlertView> alert) {
    alert->setFrame(UIScreen::mainScreen()->bounds());
    onScreen().push_back(std::move(alert));
    return *onScreen().back();
}

const std::vector<std::unique_ptr<UIAlertView>>& UIAlertView::visibleAlerts() { return onScreen(); }

UIAlertView* UIAlertView::topmostAlert() { return onScreen().empty() ? nullptr : onScreen().back().get(); }

void UIAlertView::removeAll() { onScreen().clear(); }

void UIAlertView::dismissWithClickedButtonIndex(int buttonIndex) {
    for (auto it = onScreen().begin(); it != onScreen().end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<UIAlertView> self = std::move(*it);
            onScreen().erase(it);
            if (delegate_) delegate_->alertViewClickedButtonAtIndex(*self, buttonIndex);
            return;
        }
    }
}

UIAlertView::TextHeights UIAlertView::textHeights() const {
    if (heightsFor_ != bounds().size.height) {
        heightsFor_ = bounds().size.height;
        heights_ = layOutTexts();
    }
    return heights_;
}

UIAlertView::TextHeights UIAlertView::layOutTexts() const {
    // The room the screen leaves between the box's padding and its buttons; the title is served
    // first, the message gets the rest.
    const CGFloat room = bounds().size.height - 2 * kScreenMargin - 2 * kPadding - buttonRows() * kButtonHeight;
    TextHeights heights;
    heights.title = textBlockHeight(title_, boldFont(kTitleSize), room);
    const CGFloat rest = heights.title > 0 ? room - heights.title - kTextGap : room;
    heights.message = textBlockHeight(message_, UIFont::systemFontOfSize(kMessageSize), rest);
    return heights;
}

CGFloat UIAlertView::textHeight() const {
    const TextHeights heights = textHeights();
    return heights.title + heights.message + (heights.title > 0 && heights.message > 0 ? kTextGap : 0);
}

CGRect UIAlertView::boxFrame() const {
    const CGFloat height = kPadding * 2 + textHeight() + buttonRows() * kButtonHeight;
    const CGRect b = bounds();
    return CGRectMake(std::round((b.size.width - kBoxWidth) / 2), std::round((b.size.height - height) / 2), kBoxWidth,
                      height);
}

CGRect UIAlertView::buttonFrame(int buttonIndex) const {
    const int count = int(buttons_.size());
    if (buttonIndex < 0 || buttonIndex >= count) {
        return CGRectNull;
    }
    const CGRect box = boxFrame();
    const CGFloat rowsTop = box.origin.y + kPadding * 2 + textHeight();
    if (buttonsSideBySide()) {
        // Side by side the cancel button is on the left.
        const CGFloat width = box.size.width / count;
        return CGRectMake(box.origin.x + width * buttonIndex, rowsTop, width, kButtonHeight);
    }
    // Stacked, the cancel button is at the bottom.
    const int row = buttonIndex == 0 ? count - 1 : buttonIndex - 1;
    return CGRectMake(box.origin.x, rowsTop + row * kButtonHeight, box.size.width, kButtonHeight);
}

void UIAlertView::touchesEnded(const UITouchSet& touches, UIEvent*) {
    if (touches.empty()) {
        return;
    }
    const CGPoint at = touches.front()->locationInView(this);
    for (int i = 0; i < int(buttons_.size()); ++i) {
        if (CGRectContainsPoint(buttonFrame(i), at)) {
            // Destroys this alert: nothing may follow.
            dismissWithClickedButtonIndex(i);
            return;
        }
    }
}

void UIAlertView::drawRect(CGContextRef context) {
    CGContextSetRGBFillColor(context, 0, 0, 0, 0.4);
    CGContextFillRect(context, bounds());
    const CGRect box = boxFrame();
    UIFillRoundedRect(context, box, 12, UIColorRGBA{0.97, 0.97, 0.97, 1});
    const CGFloat textWidth = box.size.width - 2 * kPadding;
    const TextHeights heights = textHeights();
    CGFloat y = box.origin.y + kPadding;
    const UIColorRGBA black{0, 0, 0, 1};
    if (std::shared_ptr<UIFont> title = boldFont(kTitleSize); title && heights.title > 0) {
        UIDrawText(context, title_, CGRectMake(box.origin.x + kPadding, y, textWidth, heights.title), *title,
                   UITextAlignmentCenter, black);
        y += heights.title + kTextGap;
    }
    if (std::shared_ptr<UIFont> message = UIFont::systemFontOfSize(kMessageSize); message && heights.message > 0) {
        UIDrawText(context, message_, CGRectMake(box.origin.x + kPadding, y, textWidth, heights.message), *message,
                   UITextAlignmentCenter, black);
    }
    std::shared_ptr<UIFont> buttonFont = UIFont::systemFontOfSize(kTitleSize);
    for (int i = 0; i < int(buttons_.size()); ++i) {
        const CGRect button = buttonFrame(i);
        CGContextSetRGBFillColor(context, 0.8, 0.8, 0.82, 1);
        CGContextFillRect(context, CGRectMake(button.origin.x, button.origin.y, button.size.width, 0.5));
        if (buttonsSideBySide() && i > 0) {
            CGContextFillRect(context, CGRectMake(button.origin.x, button.origin.y, 0.5, button.size.height));
        }
        if (!buttonFont) {
            continue;
        }
        const CGFloat top = button.origin.y + std::round((button.size.height - buttonFont->lineHeight()) / 2);
        UIDrawText(context, buttons_[i], CGRectMake(button.origin.x, top, button.size.width, buttonFont->lineHeight()),
                   *buttonFont, UITextAlignmentCenter, kButtonBlue);
    }
}

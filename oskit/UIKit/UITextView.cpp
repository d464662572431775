#include "UIKit/UITextView.h"

#include <algorithm>
#include <cmath>

#include "UIKit/UIDrawing.h"
#include "UIKit/UIFont.h"

namespace {

const UIColorRGBA kPlaceholderGrey{0.7, 0.7, 0.75, 1};

std::shared_ptr<UIFont> shownFont(const std::shared_ptr<UIFont>& font) {
    return font ? font : UIFont::systemFontOfSize(17);
}

}  // namespace

bool UITextView::isKindOfClassNamed(const std::string& className) const {
    return className == "UITextView" || UITextField::isKindOfClassNamed(className);
}

void UITextView::pressReturn() {
    if (isFirstResponder()) insertText("\n");
}

UITextView::Layout UITextView::layOut(const std::string& text) const {
    Layout layout;
    std::shared_ptr<UIFont> font = shownFont(this->font());
    if (!font) return layout;
    const CGRect area = isEditing() ? editingRectForBounds(bounds()) : textRectForBounds(bounds());
    layout.lineHeight = font->lineHeight();
    layout.lines = UIStringLines(text, *font, area.size.width);
    // A text that ends with a line break goes on on a new, empty line, where the caret stands.
    if (layout.lines.empty() || (!text.empty() && text.back() == '\n' && !layout.lines.back().empty()))
        layout.lines.emplace_back();
    const size_t fit =
        std::max<size_t>(1, size_t(std::floor(area.size.height / std::max<CGFloat>(1, layout.lineHeight))));
    layout.shown = std::min(fit, layout.lines.size());
    layout.first = isEditing() ? layout.lines.size() - layout.shown : 0;
    return layout;
}

std::vector<std::string> UITextView::visibleLines() const {
    const std::string shown = displayedText();
    const Layout layout = layOut(shown.empty() ? placeholder() : shown);
    return std::vector<std::string>(layout.lines.begin() + long(layout.first),
                                    layout.lines.begin() + long(layout.first + layout.shown));
}

CGRect UITextView::caretRect() {
    const Layout layout = layOut(displayedText());
    std::shared_ptr<UIFont> font = shownFont(this->font());
    const CGRect area = editingRectForBounds(bounds());
    if (!font || layout.shown == 0) return CGRectMake(area.origin.x, area.origin.y, 1, area.size.height);
    const CGFloat width = UIMeasureText(layout.lines.back(), *font, 1e6).width;
    const CGFloat y = area.origin.y + CGFloat(layout.shown - 1) * layout.lineHeight;
    return CGRectMake(area.origin.x + std::min(width, area.size.width - 2), y, 2, layout.lineHeight);
}

void UITextView::drawRect(CGContextRef context) {
    UIView::drawRect(context);
    std::shared_ptr<UIFont> font = shownFont(this->font());
    if (!font) return;
    const std::string shown = displayedText();
    const bool placeholderShown = shown.empty();
    const Layout layout = layOut(placeholderShown ? placeholder() : shown);
    const CGRect area = isEditing() ? editingRectForBounds(bounds()) : textRectForBounds(bounds());
    CGContextSaveGState(context);
    CGContextClipToRect(context, area);
    for (size_t i = 0; i < layout.shown; ++i) {
        const CGRect line = CGRectMake(area.origin.x, area.origin.y + CGFloat(i) * layout.lineHeight, area.size.width,
                                       layout.lineHeight);
        UIDrawText(context, layout.lines[layout.first + i], line, *font, textAlignment(),
                   placeholderShown ? kPlaceholderGrey : textColor());
    }
    CGContextRestoreGState(context);
    if (isFirstResponder()) {
        const CGRect caret =
            placeholderShown ? CGRectMake(area.origin.x, area.origin.y, 2, layout.lineHeight) : caretRect();
        CGContextSetRGBFillColor(context, 0.26, 0.42, 0.95, 1);
        CGContextFillRect(context, caret);
    }
}

#pragma once

#include <memory>
#include <string>

#include "UIKit/UIFont.h"
#include "UIKit/UIStringDrawing.h"
#include "UIKit/UIView.h"

// A view showing a text, centred vertically in its bounds. It takes no touches.
class UILabel : public UIView {
public:
    explicit UILabel(const CGRect& frame);

    bool isKindOfClassNamed(const std::string& className) const override;

    const std::string& text() const { return text_; }
    void setText(const std::string& text) { text_ = text; }
    std::shared_ptr<UIFont> font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font) { font_ = std::move(font); }
    UIColorRGBA textColor() const { return textColor_; }
    void setTextColor(UIColorRGBA colour) { textColor_ = colour; }
    UITextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(UITextAlignment alignment) { alignment_ = alignment; }
    // A copy of the text under it, offset by the given points; no shadow while its alpha is 0.
    void setShadow(UIColorRGBA colour, CGSize offset) {
        shadowColor_ = colour;
        shadowOffset_ = offset;
    }

    // Fits the frame's size to the text on one line.
    void sizeToFit();

    void drawRect(CGContextRef context) override;
    bool drawsContent() const override;
    std::string accessibilityText() const override { return text_; }

private:
    std::string text_;
    std::shared_ptr<UIFont> font_;
    UIColorRGBA textColor_{0, 0, 0, 1};
    UITextAlignment alignment_ = UITextAlignmentLeft;
    UIColorRGBA shadowColor_ = UIColorClear;
    CGSize shadowOffset_{0, -1};
};

#pragma once

#include "UIKit/UIButton.h"
#include "UIKit/UIFont.h"

#include <memory>
#include <string>

// A flat button: its background images are drawn from its colours, the face over a band of the
// shadow colour; pressed, the face moves down onto the band.
class TulmButton : public UIButton {
public:
    // initWithFrame.
    explicit TulmButton(const CGRect& frame);
    // A flat button of one colour that turns `pressed` while held, with rounded corners and a white
    // title in `font`: the one shape of the SDK's buttons.
    static std::unique_ptr<TulmButton> flat(const CGRect& frame, const std::string& title, UIColorRGBA colour,
                                            UIColorRGBA pressed, CGFloat cornerRadius, std::shared_ptr<UIFont> font);

    UIColorRGBA buttonColor() const { return m_buttonColor; }
    void setButtonColor(UIColorRGBA colour);
    UIColorRGBA shadowColor() const { return m_shadowColor; }
    void setShadowColor(UIColorRGBA colour);
    UIColorRGBA highColor() const { return m_highColor; }
    void setHighColor(UIColorRGBA colour);
    CGFloat shadowHeight() const { return m_shadowHeight; }
    void setShadowHeight(CGFloat height);
    CGFloat cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(CGFloat radius);

    UIEdgeInsets defaultEdgeInsets() const { return m_defaultEdgeInsets; }
    UIEdgeInsets normalEdgeInsets() const { return m_normalEdgeInsets; }
    UIEdgeInsets highlightedEdgeInsets() const { return m_highlightedEdgeInsets; }

    void setHighlighted(bool highlighted) override;
    void configureFlatButton();

private:
    UIColorRGBA m_buttonColor = UIColorClear;
    UIColorRGBA m_shadowColor = UIColorClear;
    UIColorRGBA m_highColor = UIColorClear;
    CGFloat m_shadowHeight = 0;
    CGFloat m_cornerRadius = 0;
    UIEdgeInsets m_defaultEdgeInsets;
    UIEdgeInsets m_normalEdgeInsets;
    UIEdgeInsets m_highlightedEdgeInsets;
};

#include "TulmButton.h"

#include "UIImageFlat.h"

TulmButton::TulmButton(const CGRect& frame)
    : UIButton(frame),
      m_defaultEdgeInsets(titleEdgeInsets()),
      m_normalEdgeInsets(titleEdgeInsets()),
      m_highlightedEdgeInsets(titleEdgeInsets()) {}

std::unique_ptr<TulmButton> TulmButton::flat(const CGRect& frame, const std::string& title, UIColorRGBA colour,
                                             UIColorRGBA pressed, CGFloat cornerRadius, std::shared_ptr<UIFont> font) {
    auto button = std::make_unique<TulmButton>(frame);
    button->setButtonColor(colour);
    button->setHighColor(pressed);
    button->setCornerRadius(cornerRadius);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColorRGBA{1, 1, 1, 1}, UIControlStateNormal);
    button->setTitleFont(std::move(font));
    return button;
}

void TulmButton::setButtonColor(UIColorRGBA colour) {
    m_buttonColor = colour;
    configureFlatButton();
}

void TulmButton::setShadowColor(UIColorRGBA colour) {
    m_shadowColor = colour;
    configureFlatButton();
}

void TulmButton::setHighColor(UIColorRGBA colour) {
    m_highColor = colour;
    configureFlatButton();
}

void TulmButton::setCornerRadius(CGFloat radius) {
    m_cornerRadius = radius;
    configureFlatButton();
}

void TulmButton::setShadowHeight(CGFloat height) {
    m_shadowHeight = height;
    m_highlightedEdgeInsets = m_defaultEdgeInsets;
    m_normalEdgeInsets = m_defaultEdgeInsets;
    m_normalEdgeInsets.top -= height;
    setTitleEdgeInsets(m_normalEdgeInsets);
    configureFlatButton();
}

void TulmButton::setHighlighted(bool highlighted) {
    setTitleEdgeInsets(highlighted ? m_highlightedEdgeInsets : m_normalEdgeInsets);
    UIButton::setHighlighted(highlighted);
}

void TulmButton::configureFlatButton() {
    setBackgroundImage(UIImageFlat::buttonImageWithColor(m_buttonColor, m_cornerRadius, m_shadowColor,
                                                         UIEdgeInsetsMake(0, 0, m_shadowHeight, 0)),
                       UIControlStateNormal);
    setBackgroundImage(UIImageFlat::buttonImageWithColor(m_highColor, m_cornerRadius, UIColorClear,
                                                         UIEdgeInsetsMake(m_shadowHeight, 0, 0, 0)),
                       UIControlStateHighlighted);
}

#include "GUI/CCEditBox/CCEditBox.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCEditBox/CCEditBoxImpl.h"
#include "cocoa/CCAffineTransform.h"

namespace engine {
namespace extension {

CCEditBox::CCEditBox()
    : m_pEditBoxImpl(nullptr),
      m_pDelegate(nullptr),
      m_eEditBoxInputMode(kEditBoxInputModeSingleLine),
      m_eEditBoxInputFlag(kEditBoxInputFlagInitialCapsAllCharacters),
      m_eKeyboardReturnType(kKeyboardReturnTypeDefault),
      m_nFontSize(-1),
      m_nPlaceholderFontSize(-1),
      m_colText(ccColor3B{255, 255, 255}),
      m_colPlaceHolder(ccColor3B{166, 166, 166}),
      m_nMaxLength(0),
      m_fAdjustHeight(0.0f) {}

CCEditBox::~CCEditBox() { delete m_pEditBoxImpl; }

void CCEditBox::touchDownAction(CCObject*, CCControlEvent) { m_pEditBoxImpl->openKeyboard(); }

CCEditBox* CCEditBox::create(const CCSize& size, CCScale9Sprite* pNormal9SpriteBg, CCScale9Sprite* pPressed9SpriteBg,
                             CCScale9Sprite* pDisabled9SpriteBg) {
    CCEditBox* pRet = new CCEditBox();
    if (!pRet->initWithSizeAndBackgroundSprite(size, pNormal9SpriteBg)) {
        delete pRet;
        return nullptr;
    }
    if (pPressed9SpriteBg) {
        pRet->setBackgroundSpriteForState(pPressed9SpriteBg, CCControlStateHighlighted);
    }
    if (pDisabled9SpriteBg) {
        pRet->setBackgroundSpriteForState(pDisabled9SpriteBg, CCControlStateDisabled);
    }
    pRet->autorelease();
    return pRet;
}

bool CCEditBox::initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* pPressed9SpriteBg) {
    if (!CCControlButton::initWithBackgroundSprite(pPressed9SpriteBg)) {
        return false;
    }
    m_pEditBoxImpl = __createSystemEditBox(this);
    m_pEditBoxImpl->initWithSize(size);
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(CCPoint(0, 0));
    addTargetWithActionForControlEvent(this, cccontrol_selector(CCEditBox::touchDownAction),
                                       CCControlEventTouchUpInside);
    return true;
}

void CCEditBox::setDelegate(CCEditBoxDelegate* pDelegate) {
    m_pDelegate = pDelegate;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setDelegate(pDelegate);
    }
}

void CCEditBox::setText(const char* pText) {
    if (!pText) {
        return;
    }
    m_strText = pText;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setText(pText);
    }
}

const char* CCEditBox::getText() {
    if (m_pEditBoxImpl) {
        if (const char* text = m_pEditBoxImpl->getText()) {
            return text;
        }
    }
    return "";
}

void CCEditBox::setFont(const char* pFontName, int fontSize) {
    if (!pFontName) {
        return;
    }
    m_strFontName = pFontName;
    m_nFontSize = fontSize;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setFont(pFontName, fontSize);
    }
}

void CCEditBox::setFontSize(int fontSize) {
    m_nFontSize = fontSize;
    if (m_pEditBoxImpl && !m_strFontName.empty()) {
        m_pEditBoxImpl->setFont(m_strFontName.c_str(), m_nFontSize);
    }
}

void CCEditBox::setFontColor(const ccColor3B& color) {
    m_colText = color;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setFontColor(color);
    }
}

void CCEditBox::setPlaceholderFont(const char* pFontName, int fontSize) {
    if (!pFontName) {
        return;
    }
    m_strPlaceholderFontName = pFontName;
    m_nPlaceholderFontSize = fontSize;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setPlaceholderFont(pFontName, fontSize);
    }
}

void CCEditBox::setPlaceholderFontColor(const ccColor3B& color) {
    m_colPlaceHolder = color;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setPlaceholderFontColor(color);
    }
}

void CCEditBox::setPlaceHolder(const char* pText) {
    if (!pText) {
        return;
    }
    m_strPlaceHolder = pText;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setPlaceHolder(pText);
    }
}

void CCEditBox::setInputMode(EditBoxInputMode inputMode) {
    m_eEditBoxInputMode = inputMode;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setInputMode(inputMode);
    }
}

void CCEditBox::setMaxLength(int maxLength) {
    m_nMaxLength = maxLength;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setMaxLength(maxLength);
    }
}

void CCEditBox::setInputFlag(EditBoxInputFlag inputFlag) {
    m_eEditBoxInputFlag = inputFlag;
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setInputFlag(inputFlag);
    }
}

void CCEditBox::setReturnType(KeyboardReturnType returnType) {
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setReturnType(returnType);
    }
}

void CCEditBox::setPosition(const CCPoint& pos) {
    CCControlButton::setPosition(pos);
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setPosition(pos);
    }
}

void CCEditBox::setVisible(bool visible) {
    CCControlButton::setVisible(visible);
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setVisible(visible);
    }
}

void CCEditBox::setContentSize(const CCSize& size) {
    CCControlButton::setContentSize(size);
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setContentSize(size);
    }
}

void CCEditBox::setAnchorPoint(const CCPoint& anchorPoint) {
    CCControlButton::setAnchorPoint(anchorPoint);
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->setAnchorPoint(anchorPoint);
    }
}

void CCEditBox::visit() {
    CCControlButton::visit();
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->visit();
    }
}

void CCEditBox::onEnter() {
    CCControlButton::onEnter();
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->onEnter();
    }
}

void CCEditBox::onExit() {
    CCControlButton::onExit();
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->closeKeyboard();
    }
}

void CCEditBox::keyboardWillShow(CCKeyboardNotificationInfo& info) {
    const CCSize size = getContentSize();
    CCRect rectTracked = CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), nodeToWorldTransform());
    rectTracked.origin.y -= 4;
    if (!rectTracked.intersectsRect(info.end)) {
        return;
    }
    m_fAdjustHeight = info.end.getMaxY() - rectTracked.getMinY();
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->doAnimationWhenKeyboardMove(info.duration, m_fAdjustHeight);
    }
}

void CCEditBox::keyboardWillHide(CCKeyboardNotificationInfo& info) {
    if (m_pEditBoxImpl) {
        m_pEditBoxImpl->doAnimationWhenKeyboardMove(info.duration, -m_fAdjustHeight);
    }
}

}  // namespace extension
}  // namespace engine

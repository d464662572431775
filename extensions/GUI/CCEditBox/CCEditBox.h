#ifndef EXTENSIONS_GUI_CCEDITBOX_CCEDITBOX_H
#define EXTENSIONS_GUI_CCEDITBOX_CCEDITBOX_H

#include <string>

#include "GUI/CCControlExtension/CCControlButton.h"
#include "text_input_node/CCIMEDelegate.h"

namespace engine {
namespace extension {

enum KeyboardReturnType {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone,
    kKeyboardReturnTypeSend,
    kKeyboardReturnTypeSearch,
    kKeyboardReturnTypeGo
};

enum EditBoxInputMode {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModeEmailAddr,
    kEditBoxInputModeNumeric,
    kEditBoxInputModePhoneNumber,
    kEditBoxInputModeUrl,
    kEditBoxInputModeDecimal,
    kEditBoxInputModeSingleLine
};

enum EditBoxInputFlag {
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive,
    kEditBoxInputFlagInitialCapsWord,
    kEditBoxInputFlagInitialCapsSentence,
    kEditBoxInputFlagInitialCapsAllCharacters
};

class CCEditBox;
class CCEditBoxImpl;
class CCScale9Sprite;

// Told when editing begins and ends, when the text changes and when return is pressed.
class CCEditBoxDelegate {
public:
    virtual ~CCEditBoxDelegate() {}
    virtual void editBoxEditingDidBegin(CCEditBox*) {}
    virtual void editBoxEditingDidEnd(CCEditBox*) {}
    virtual void editBoxTextChanged(CCEditBox*, const std::string&) {}
    virtual void editBoxReturn(CCEditBox* editBox) = 0;
};

// A one-line text input: a button that opens the platform's text field over itself when tapped.
class CCEditBox : public CCControlButton, public CCIMEDelegate {
public:
    CCEditBox();
    virtual ~CCEditBox();

    static CCEditBox* create(const CCSize& size, CCScale9Sprite* pNormal9SpriteBg,
                             CCScale9Sprite* pPressed9SpriteBg = nullptr, CCScale9Sprite* pDisabled9SpriteBg = nullptr);
    bool initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* pNormal9SpriteBg);

    void setDelegate(CCEditBoxDelegate* pDelegate);
    CCEditBoxDelegate* getDelegate() { return m_pDelegate; }
    void setText(const char* pText);
    const char* getText();
    void setFont(const char* pFontName, int fontSize);
    void setFontSize(int fontSize);
    void setFontColor(const ccColor3B& color);
    void setPlaceholderFont(const char* pFontName, int fontSize);
    void setPlaceholderFontColor(const ccColor3B& color);
    void setPlaceHolder(const char* pText);
    const char* getPlaceHolder() { return m_strPlaceHolder.c_str(); }
    void setInputMode(EditBoxInputMode inputMode);
    void setMaxLength(int maxLength);
    int getMaxLength() { return m_nMaxLength; }
    void setInputFlag(EditBoxInputFlag inputFlag);
    void setReturnType(KeyboardReturnType returnType);
    void touchDownAction(CCObject* sender, CCControlEvent controlEvent);

    virtual void setPosition(const CCPoint& pos) override;
    using CCControlButton::setPosition;
    virtual void setVisible(bool visible) override;
    virtual void setContentSize(const CCSize& size) override;
    virtual void setAnchorPoint(const CCPoint& anchorPoint) override;
    virtual void visit() override;
    virtual void onEnter() override;
    virtual void onExit() override;

    virtual void keyboardWillShow(CCKeyboardNotificationInfo& info) override;
    virtual void keyboardDidShow(CCKeyboardNotificationInfo&) override {}
    virtual void keyboardWillHide(CCKeyboardNotificationInfo& info) override;
    virtual void keyboardDidHide(CCKeyboardNotificationInfo&) override {}

    CCEditBoxImpl* getImpl() { return m_pEditBoxImpl; }

protected:
    CCEditBoxImpl* m_pEditBoxImpl;
    CCEditBoxDelegate* m_pDelegate;
    EditBoxInputMode m_eEditBoxInputMode;
    EditBoxInputFlag m_eEditBoxInputFlag;
    KeyboardReturnType m_eKeyboardReturnType;
    std::string m_strText;
    std::string m_strPlaceHolder;
    std::string m_strFontName;
    std::string m_strPlaceholderFontName;
    int m_nFontSize;
    int m_nPlaceholderFontSize;
    ccColor3B m_colText;
    ccColor3B m_colPlaceHolder;
    int m_nMaxLength;
    float m_fAdjustHeight;
};

}  // namespace extension
}  // namespace engine

#endif

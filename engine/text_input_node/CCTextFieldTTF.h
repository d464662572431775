#ifndef ENGINE_TEXT_INPUT_NODE_CCTEXTFIELDTTF_H
#define ENGINE_TEXT_INPUT_NODE_CCTEXTFIELDTTF_H

#include <string>

#include "label_nodes/CCLabelTTF.h"
#include "text_input_node/CCIMEDelegate.h"

namespace engine {

class CCTextFieldTTF;

// Lets its owner refuse each editing step of a text field; true refuses.
class CCTextFieldDelegate {
public:
    virtual bool onTextFieldAttachWithIME(CCTextFieldTTF* sender) = 0;
    virtual bool onTextFieldDetachWithIME(CCTextFieldTTF* sender) = 0;
    virtual bool onTextFieldInsertText(CCTextFieldTTF* sender, const char* text, int nLen) = 0;
    virtual bool onTextFieldDeleteBackward(CCTextFieldTTF* sender, const char* delText, int nLen) = 0;
    virtual bool onDraw(CCTextFieldTTF* sender) = 0;

protected:
    ~CCTextFieldDelegate() = default;
};

// A TTF label that edits its own text through the keyboard, with a placeholder and secure entry.
class CCTextFieldTTF : public CCLabelTTF, public CCIMEDelegate {
public:
    CCTextFieldTTF();
    virtual ~CCTextFieldTTF();

    bool initWithPlaceHolder(const char* placeholder, const CCSize& dimensions, CCTextAlignment alignment,
                             const char* fontName, float fontSize);

    virtual void draw() override;
    virtual void setString(const char* text) override;
    virtual const char* getString() override;

    virtual bool attachWithIME() override;
    virtual bool detachWithIME() override;
    virtual CCTextFieldDelegate* getDelegate() { return m_pDelegate; }
    virtual void setDelegate(CCTextFieldDelegate* delegate) { m_pDelegate = delegate; }
    virtual int getCharCount() { return m_nCharCount; }
    virtual const ccColor3B& getColorSpaceHolder() { return m_ColorSpaceHolder; }
    virtual void setColorSpaceHolder(const ccColor3B& color) { m_ColorSpaceHolder = color; }
    virtual void setPlaceHolder(const char* text);
    virtual const char* getPlaceHolder() { return m_pPlaceHolder.c_str(); }
    virtual void setSecureTextEntry(bool value);
    virtual bool isSecureTextEntry() { return m_bSecureTextEntry; }

    virtual bool canAttachWithIME() override;
    virtual bool canDetachWithIME() override;
    virtual void insertText(const char* text, int len) override;
    virtual void deleteBackward() override;
    virtual const char* getContentText() override;

private:
    CCTextFieldDelegate* m_pDelegate;
    int m_nCharCount;
    std::string m_pInputText;
    std::string m_pPlaceHolder;
    ccColor3B m_ColorSpaceHolder;
    bool m_bSecureTextEntry;
};

}  // namespace engine

#endif

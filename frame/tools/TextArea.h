#pragma once

#include <string>

#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "text_input_node/CCTextFieldTTF.h"

class CursorTextField;

// A touchable box for free text: a tap opens the keyboard for the field inside and empties it.
class TextArea : public engine::CCLayer, public engine::CCTextFieldDelegate {
public:
    static TextArea* create();

    bool init() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    virtual void clearEditing() { m_editing = false; }

    void setTextStyle(const std::string& fontName, int fontSize, const engine::ccColor3B& colour,
                      const engine::CCSize& dimensions);
    void setPlaceHolder(const std::string& text);
    void setString(const std::string& text);
    std::string getString();
    void setClearOnEdit(bool clear) { m_clearOnEdit = clear; }
    bool isEditing() const { return m_editing; }
    CursorTextField* getTextField() const { return m_textField; }

    bool onTextFieldAttachWithIME(engine::CCTextFieldTTF*) override { return false; }
    bool onTextFieldDetachWithIME(engine::CCTextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::CCTextFieldTTF*, const char*, int) override { return false; }
    bool onTextFieldDeleteBackward(engine::CCTextFieldTTF*, const char*, int) override { return false; }
    bool onDraw(engine::CCTextFieldTTF*) override { return false; }

private:
    CursorTextField* m_textField = nullptr;
    bool m_editing = false;
    bool m_clearOnEdit = true;
};

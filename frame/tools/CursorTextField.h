#pragma once

#include <string>

#include "text_input_node/CCTextFieldTTF.h"

// The engine's text field with a blinking "|" at the end of the text while the keyboard is attached.
// The text itself never holds the cursor, nor any "|".
class CursorTextField : public engine::CCTextFieldTTF {
public:
    static CursorTextField* create();

    void setString(const char* text) override;
    const char* getString() override { return m_text.c_str(); }
    bool attachWithIME() override;
    bool detachWithIME() override;
    void deleteBackward() override;

private:
    void blink(float dt);
    // Shows the text, with the cursor when asked (the placeholder when there is neither).
    void show(bool withCursor);

    bool m_cursorShown = false;
    std::string m_text;
};

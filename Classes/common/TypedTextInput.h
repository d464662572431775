#pragma once

#include <string>

class TextArea;
namespace engine {
class CCLabelTTF;
class CCNode;
namespace extension {
class CCEditBox;
class CCEditBoxDelegate;
}  // namespace extension
}  // namespace engine

// What the dialogs that take a typed message share: a text area that shows the message over
// several lines and, over it, an edit box of as many lines where it is typed, both styled after a
// template label of the layout (which is then hidden) and sized by their holder node, served
// before the dialogs' own menus; the hand-over of the message between the two; and the length
// rule.
namespace TypedTextInput {

// The text area in the holder, empty, with the placeholder given. Without its own typing it only
// shows what the edit box hands over.
TextArea* createTextArea(engine::CCNode* holder, engine::CCLabelTTF* style, const std::string& placeholder,
                         bool takesTyping);
// The edit box in the holder, over its whole box: the default label font at the template's size
// and colour, the template's text as placeholder, at most maxLength characters, several lines
// (Return starts a new one).
engine::extension::CCEditBox* createEditBox(engine::CCNode* holder, engine::CCLabelTTF* style, int maxLength,
                                            engine::extension::CCEditBoxDelegate* delegate);
// Editing starts: the whole message moves into the edit box.
void beginEditing(engine::extension::CCEditBox* editBox, TextArea* area);
// Editing ends: the message moves back into the text area; the edit box is left empty, without
// its placeholder.
void endEditing(engine::extension::CCEditBox* editBox, TextArea* area);
// The number of characters of a UTF-8 text (a Chinese character counts one).
int characterCount(const std::string& text);

}  // namespace TypedTextInput

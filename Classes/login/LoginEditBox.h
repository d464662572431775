#pragma once

namespace engine {
class CCLabelTTF;
namespace extension {
class CCEditBox;
class CCEditBoxDelegate;
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine

// The account pages' input fields: a layout draws each field as a background and a label; the
// page turns them into an edit box.
namespace LoginEditBox {

// An edit box of the background's size, anchor and position with the background as its own and
// the label's font, colour and text as its placeholder; the background leaves its parent (without
// clean-up). The caller adds the box and removes the label.
engine::extension::CCEditBox* createFromLayout(engine::extension::CCScale9Sprite* background, engine::CCLabelTTF* label,
                                               engine::extension::CCEditBoxDelegate* delegate);
// How a box looks while it is being edited.
void highlightEditing(engine::extension::CCEditBox* box);

}  // namespace LoginEditBox

#pragma once

namespace engine {
class CCLabelTTF;
class CCNode;
namespace extension {
class CCEditBox;
class CCEditBoxDelegate;
}  // namespace extension
}  // namespace engine

// The clan dialogs' text input, built in code over an area of the layout: the area's size on a
// transparent nine-slice background of the frame, the style label's size, colour and text (as the
// placeholder) in the given font, return key "done", and touches that many places ahead of the
// dialogs'. The box goes into the area; the style label is hidden. Null when the box cannot be made.
engine::extension::CCEditBox* createSeptEditBox(engine::CCNode* area, engine::CCLabelTTF* style,
                                                const char* backgroundFrame, const char* fontName,
                                                engine::extension::CCEditBoxDelegate* delegate, int ahead = 1);

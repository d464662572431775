#pragma once

namespace engine {
namespace extension {
class CCEditBox;
}  // namespace extension
}  // namespace engine

// Return in one of a form's fields (in the form's order): the keyboard goes on to the next field;
// after the last one the editing has ended. Fields not made are passed over.
void goOnToNextField(engine::extension::CCEditBox* box, engine::extension::CCEditBox* const* fields, int count);

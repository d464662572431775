#include "NextField.h"

#include "GUI/CCEditBox/CCEditBox.h"

using namespace engine::extension;

void goOnToNextField(CCEditBox* box, CCEditBox* const* fields, int count) {
    int index = 0;
    while (index < count && fields[index] != box) ++index;
    for (++index; index < count; ++index) {
        if (fields[index]) return fields[index]->touchDownAction(nullptr, CCControlEventTouchUpInside);
    }
}

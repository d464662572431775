#pragma once

#include <cstring>

#include "base_nodes/CCNode.h"
#include "platform/CCLog.h"

// Binds a node a layout hands out to the slot of that member name when the node has the slot's
// type: the new node retained, the old one released. False for another name or a mistyped node.
template <typename T>
bool bindMember(const char* memberName, const char* expected, engine::CCNode* node, T*& slot) {
    if (std::strcmp(memberName, expected) != 0) return false;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        engine::CCLog("layout member %s is not of its type", expected);
        return false;
    }
    typed->retain();
    if (slot) slot->release();
    slot = typed;
    return true;
}

#pragma once

#include "base_nodes/CCNode.h"
#include "platform/CCLog.h"

// Binds a node a scene file assigns to a member when its class fits: the old node is released and
// the new one retained. A node of another class is a layout error, logged with the owner's class and
// the member's name, and leaves the member as it was.
template <typename Node>
bool bindCCBMember(Node*& member, engine::CCNode* node, const char* owner, const char* name) {
    Node* typed = dynamic_cast<Node*>(node);
    if (!typed) {
        engine::CCLog("%s::onAssignCCBMemberVariable: %s is not of the member's class", owner, name);
        return false;
    }
    typed->retain();
    if (member) member->release();
    member = typed;
    return true;
}

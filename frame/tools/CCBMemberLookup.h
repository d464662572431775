#pragma once

namespace engine {
class CCNode;
}

// What an object that binds its layout's members itself answers: the node it holds under a member
// name, so that code asking the scene file's owner by name finds the object's own members first.
class CCBMemberLookup {
public:
    virtual ~CCBMemberLookup() = default;
    // The node bound under the name; null when none is.
    virtual engine::CCNode* boundMember(const char* name) const = 0;
};

#pragma once

#include <string>

namespace engine {
class CCNode;

namespace extension {

// Told of every node a scene document binds to a member name, whoever takes it, and of every
// control it gives a call-back by name. A test hook: UI drivers find the nodes of a page by the
// member names its documents give them, and tell a page's controls apart by their call-backs.
class CCBMemberBindingObserver {
public:
    virtual void onMemberBound(CCNode* node, const std::string& memberName) = 0;
    // `resolved` is false when no owner took the name: the control then calls nothing.
    virtual void onSelectorBound(CCNode* node, const std::string& selectorName, bool resolved) {
        (void)node;
        (void)selectorName;
        (void)resolved;
    }

protected:
    ~CCBMemberBindingObserver() {}
};

}  // namespace extension
}  // namespace engine

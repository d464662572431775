#pragma once

#include <string>

namespace engine {
class CCNode;

namespace extension {

// Told of every node a scene document binds to a member name, whoever takes it. A test hook:
// UI drivers find the nodes of a page by the member names its documents give them.
class CCBMemberBindingObserver {
public:
    virtual void onMemberBound(CCNode* node, const std::string& memberName) = 0;

protected:
    ~CCBMemberBindingObserver() {}
};

}  // namespace extension
}  // namespace engine

#pragma once

#include "PageMember.h"

#include <vector>

namespace engine {
class CCNode;
}

// The members a layout binds by name, each of the class its member is declared with: bound as the
// layout is read, held while the table lives, and checked once the layout is read. Pages and
// dialogs alike keep one.
class MemberTable {
public:
    // The owner names the class in log lines.
    MemberTable(const char* owner, std::vector<PageMember> members);
    ~MemberTable();
    MemberTable(const MemberTable&) = delete;
    MemberTable& operator=(const MemberTable&) = delete;

    // Binds the node to the row of the name; false when no row has the name or the node's class
    // does not fit the member. A row bound again holds the later node and lets the earlier go.
    bool bind(const char* name, engine::CCNode* node);
    // Lets every bound node go and sets every member back to null, as before a layout is read
    // again in place of the one the members point into.
    void unbindAll();
    // False when a required member is unbound; each such member is logged by name with the layout.
    bool allBound(const char* layout) const;

private:
    const char* m_owner;
    std::vector<PageMember> m_members;
    // The node each row holds, at the row's index; null where the row is unbound.
    std::vector<engine::CCNode*> m_held;
};

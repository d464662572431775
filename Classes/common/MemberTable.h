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
    // does not fit the member.
    bool bind(const char* name, engine::CCNode* node);
    // False when a required member is unbound; each such member is logged by name with the layout.
    bool allBound(const char* layout) const;

private:
    const char* m_owner;
    std::vector<PageMember> m_members;
    std::vector<engine::CCNode*> m_held;
};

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
    // The rows of a row object the owner shares with other classes, then the owner's own.
    MemberTable(const char* owner, std::vector<PageMember> shared, std::vector<PageMember> own);
    ~MemberTable();
    MemberTable(const MemberTable&) = delete;
    MemberTable& operator=(const MemberTable&) = delete;

    // Rows of a member object of the owner (a row's shared labels), added once the object is made.
    void add(std::vector<PageMember> members);
    // Binds the node to the row of the name, letting go of the node the row held before; false when
    // no row has the name or the node's class does not fit the member (the member stays as it was).
    bool bind(const char* name, engine::CCNode* node);
    // The node the row of the name holds; null when it holds none or no row has the name.
    engine::CCNode* node(const char* name) const;
    // Lets go of every bound node and sets each member back to null: a row that reads another
    // layout into itself starts with none of the last one's nodes.
    void unbindAll();
    // False when a required member is unbound; each such member is logged by name with the layout.
    bool allBound(const char* layout) const;

private:
    const char* m_owner;
    std::vector<PageMember> m_members;
    // The node each row holds, by the row's place; null while the row is unbound.
    std::vector<engine::CCNode*> m_held;
};

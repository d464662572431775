#include "MemberTable.h"

#include "base_nodes/CCNode.h"
#include "platform/CCLog.h"

#include <cstring>
#include <utility>

using namespace engine;

MemberTable::MemberTable(const char* owner, std::vector<PageMember> members)
    : m_owner(owner), m_members(std::move(members)) {}

MemberTable::~MemberTable() {
    for (CCNode* node : m_held) node->release();
}

bool MemberTable::bind(const char* name, CCNode* node) {
    if (!name) return false;
    for (const PageMember& member : m_members) {
        if (std::strcmp(member.name(), name) != 0) continue;
        CCNode* bound = member.bind(node, m_owner);
        if (bound) m_held.push_back(bound);
        return bound != nullptr;
    }
    return false;
}

bool MemberTable::allBound(const char* layout) const {
    bool all = true;
    for (const PageMember& member : m_members) {
        if (!member.isMissing()) continue;
        CCLog("%s: %s binds no %s of the member's class", m_owner, layout, member.name());
        all = false;
    }
    return all;
}

#include "MemberTable.h"

#include "base_nodes/CCNode.h"
#include "platform/CCLog.h"

#include <cstring>
#include <utility>

using namespace engine;

MemberTable::MemberTable(const char* owner, std::vector<PageMember> members)
    : m_owner(owner), m_members(std::move(members)), m_held(m_members.size(), nullptr) {}

MemberTable::MemberTable(const char* owner, std::vector<PageMember> shared, std::vector<PageMember> own)
    : MemberTable(owner, [&] {
          shared.insert(shared.end(), own.begin(), own.end());
          return std::move(shared);
      }()) {}

void MemberTable::add(std::vector<PageMember> members) {
    m_members.insert(m_members.end(), members.begin(), members.end());
    m_held.resize(m_members.size(), nullptr);
}

MemberTable::~MemberTable() {
    for (CCNode* node : m_held)
        if (node) node->release();
}

bool MemberTable::bind(const char* name, CCNode* node) {
    if (!name) return false;
    for (size_t row = 0; row < m_members.size(); ++row) {
        if (std::strcmp(m_members[row].name(), name) != 0) continue;
        CCNode* bound = m_members[row].bind(node, m_owner);
        if (!bound) return false;
        if (m_held[row]) m_held[row]->release();
        m_held[row] = bound;
        return true;
    }
    return false;
}

CCNode* MemberTable::node(const char* name) const {
    for (size_t row = 0; name && row < m_members.size(); ++row)
        if (std::strcmp(m_members[row].name(), name) == 0) return m_held[row];
    return nullptr;
}

void MemberTable::unbindAll() {
    for (size_t row = 0; row < m_members.size(); ++row) {
        m_members[row].clear();
        if (m_held[row]) m_held[row]->release();
        m_held[row] = nullptr;
    }
}

bool MemberTable::allBound(const char* layout) const {
    bool all = true;
    for (const PageMember& member : m_members) {
        if (!member.isMissing()) continue;
        CCLogError("%s: %s binds no %s of the member's class", m_owner, layout, member.name());
        all = false;
    }
    return all;
}

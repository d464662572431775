#pragma once

#include "tools/CCBMemberBinding.h"

// One row of a page's member table: the name the layout binds and the page's member that takes the
// node, of the class the member is declared with: {"m_pLabelName", &m_pLabelName}.
class PageMember {
public:
    template <class Node>
    PageMember(const char* name, Node** member)
        : m_name(name), m_member(member), m_bind(&bindAs<Node>), m_isBound(&isSet<Node>), m_clear(&clearAs<Node>) {}
    // A member the layout may leave out: the page is made without it and checks it before use.
    template <class Node>
    static PageMember optional(const char* name, Node** member) {
        PageMember row(name, member);
        row.m_required = false;
        return row;
    }

    const char* name() const { return m_name; }
    // A required member the layout has not bound.
    bool isMissing() const { return m_required && !isBound(); }
    // Sets the member to the node when its class fits and answers the node, retained for the caller;
    // null when it does not fit (logged with the owner's class and the name).
    engine::CCNode* bind(engine::CCNode* node, const char* owner) const {
        return m_bind(m_member, node, owner, m_name);
    }
    bool isBound() const { return m_isBound(m_member); }
    // Sets the member back to null; whoever retained the node releases it.
    void clear() const { m_clear(m_member); }

private:
    template <class Node>
    static engine::CCNode* bindAs(void* member, engine::CCNode* node, const char* owner, const char* name) {
        Node* typed = nullptr;
        if (!bindCCBMember(typed, node, owner, name)) return nullptr;
        *static_cast<Node**>(member) = typed;
        return node;
    }
    template <class Node>
    static bool isSet(void* member) {
        return *static_cast<Node**>(member) != nullptr;
    }
    template <class Node>
    static void clearAs(void* member) {
        *static_cast<Node**>(member) = nullptr;
    }

    const char* m_name;
    void* m_member;
    engine::CCNode* (*m_bind)(void*, engine::CCNode*, const char*, const char*);
    bool (*m_isBound)(void*);
    void (*m_clear)(void*);
    bool m_required = true;
};

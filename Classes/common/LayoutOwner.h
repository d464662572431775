#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "CallbackTable.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCBMemberLookup.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace layout_owner {
// The resolver interface a base class does not answer yet; nothing when it does.
struct Resolving {};
template <class Base>
using ResolverFor = std::conditional_t<std::is_base_of<engine::extension::CCBSelectorResolver, Base>::value, Resolving,
                                       engine::extension::CCBSelectorResolver>;
}  // namespace layout_owner

// The skeleton of a dialog, row or node a layout makes (`Base`: CCDialog, CCTableViewItem, a node
// class): the class states its members and its call-backs once, in its constructor, and the
// skeleton answers the layout reader with them — members bound by name and class, call-backs
// resolved for the class as target, the base's own call-backs after them — makes it through the
// one factory and refuses it when a required member stays unbound. `createWithCCBI(file,
// arguments...)` makes one; the constructor alone reads no layout.
//
//   FreewarDialog::FreewarDialog()
//       : LayoutOwner("FreewarDialog", {{"m_pLabelDesc", &m_pLabelDesc}},
//                     {{"onClickCloseBtn", &FreewarDialog::onClickCloseBtn}}) {}
template <class Owner, class Base>
class LayoutOwner : public Base,
                    public engine::extension::CCBMemberVariableAssigner,
                    public CCBMemberLookup,
                    public layout_owner::ResolverFor<Base> {
public:
    // Null when the layout cannot be read or leaves a required member unbound (both logged).
    template <class... Arguments>
    static Owner* createWithCCBI(const char* file, Arguments&&... arguments) {
        return LayoutFactory::create<Owner>(file, std::forward<Arguments>(arguments)...);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override {
        return target == static_cast<engine::CCObject*>(this) && m_members.bind(memberName, node);
    }
    engine::CCNode* boundMember(const char* name) const override { return m_members.node(name); }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override {
        if (engine::SEL_MenuHandler handler = m_callbacks.menu(target, this, name)) return handler;
        if constexpr (kBaseResolves) return Base::onResolveCCBCCMenuItemSelector(target, name);
        return nullptr;
    }
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* target,
                                                                          const char* name) override {
        if (engine::extension::SEL_CCControlHandler handler = m_callbacks.control(target, this, name)) return handler;
        if constexpr (kBaseResolves) return Base::onResolveCCBCCControlSelector(target, name);
        return nullptr;
    }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* target, const char* name) override {
        if (engine::SEL_CallFuncN handler = m_callbacks.timeline(target, this, name)) return handler;
        if constexpr (kBaseResolves) return Base::onResolveCCBCCCallFuncSelector(target, name);
        return nullptr;
    }

protected:
    using Members = std::vector<PageMember>;

    // The owner names the class in log lines.
    template <class... BaseArguments>
    LayoutOwner(const char* owner, Members members, CallbackTable<Owner> callbacks = {},
                BaseArguments&&... baseArguments)
        : Base(std::forward<BaseArguments>(baseArguments)...),
          m_members(owner, std::move(members)),
          m_callbacks(std::move(callbacks)) {}
    // The rows a class shares with others of its kind, then its own; a base of several classes takes
    // its subclass's members and call-backs, which come before its own.
    LayoutOwner(const char* owner, Members shared, Members own, CallbackTable<Owner> callbacks,
                const CallbackRows& subclassCallbacks = {})
        : m_members(owner, std::move(shared), std::move(own)), m_callbacks(subclassCallbacks) {
        m_callbacks.append(callbacks);
    }

    // A row that reads another layout into itself lets go of the last one's nodes first.
    MemberTable& members() { return m_members; }
    const MemberTable& members() const { return m_members; }

private:
    static constexpr bool kBaseResolves = std::is_base_of<engine::extension::CCBSelectorResolver, Base>::value;

    MemberTable m_members;
    CallbackRows m_callbacks;
};

// A class of a skeleton class's kind (a tip dialog of the tip dialogs' base) that names itself and
// adds behaviour: made by its own `createWithCCBI`, with its base's constructors.
template <class Owner, class Base>
class LayoutSubclass : public Base {
public:
    using Base::Base;

    template <class... Arguments>
    static Owner* createWithCCBI(const char* file, Arguments&&... arguments) {
        return LayoutFactory::create<Owner>(file, std::forward<Arguments>(arguments)...);
    }
};

#pragma once

#include "CCBReader/CCBSelectorResolver.h"
#include "actions/CCCallFunc.h"

#include <cstring>
#include <initializer_list>
#include <vector>

// The call-backs a layout names, each with the operation of its owner it calls, kept as the
// handlers the layout reader takes. The resolver operations ask the rows, which answer only for
// their owner as target; the names are compared here and nowhere else. Made by a
// `CallbackTable<Owner>`, which checks each operation against its owner's class.
class CallbackRows {
public:
    CallbackRows() = default;

    // The other rows, asked after these.
    CallbackRows& append(const CallbackRows& more) {
        m_menus.insert(m_menus.end(), more.m_menus.begin(), more.m_menus.end());
        m_controls.insert(m_controls.end(), more.m_controls.begin(), more.m_controls.end());
        m_timelines.insert(m_timelines.end(), more.m_timelines.begin(), more.m_timelines.end());
        return *this;
    }

    // The menu item's handler of the name; null when the target is not the owner or no row has the
    // name.
    engine::SEL_MenuHandler menu(const engine::CCObject* target, const engine::CCObject* owner,
                                 const char* name) const {
        return find(m_menus, target, owner, name);
    }
    // The control's handler of the name, as for menu items.
    engine::extension::SEL_CCControlHandler control(const engine::CCObject* target, const engine::CCObject* owner,
                                                    const char* name) const {
        return find(m_controls, target, owner, name);
    }
    // The handler of a call-back an animation's timeline names, as for menu items.
    engine::SEL_CallFuncN timeline(const engine::CCObject* target, const engine::CCObject* owner,
                                   const char* name) const {
        return find(m_timelines, target, owner, name);
    }

protected:
    template <class Handler>
    struct Row {
        const char* name;
        Handler handler;
    };

    std::vector<Row<engine::SEL_MenuHandler>> m_menus;
    std::vector<Row<engine::extension::SEL_CCControlHandler>> m_controls;
    std::vector<Row<engine::SEL_CallFuncN>> m_timelines;

private:
    template <class Handler>
    static Handler find(const std::vector<Row<Handler>>& rows, const engine::CCObject* target,
                        const engine::CCObject* owner, const char* name) {
        if (!name || !owner || target != owner) return nullptr;
        for (const Row<Handler>& row : rows)
            if (std::strcmp(row.name, name) == 0) return row.handler;
        return nullptr;
    }
};

// The rows of one owner's class: {"onClickCloseBtn", &FreewarDialog::onClickCloseBtn}.
template <class Owner>
class CallbackTable : public CallbackRows {
public:
    using MenuCallback = void (Owner::*)(engine::CCObject*);
    using ControlCallback = void (Owner::*)(engine::CCObject*, engine::extension::CCControlEvent);
    using TimelineCallback = void (Owner::*)(engine::CCNode*);

    struct Menu {
        const char* name;
        MenuCallback callback;
    };
    struct Control {
        const char* name;
        ControlCallback callback;
    };
    struct Timeline {
        const char* name;
        TimelineCallback callback;
    };

    CallbackTable(std::initializer_list<Menu> menus = {}, std::initializer_list<Control> controls = {},
                  std::initializer_list<Timeline> timelines = {}) {
        for (const Menu& row : menus) m_menus.push_back({row.name, static_cast<engine::SEL_MenuHandler>(row.callback)});
        for (const Control& row : controls)
            m_controls.push_back({row.name, static_cast<engine::extension::SEL_CCControlHandler>(row.callback)});
        for (const Timeline& row : timelines)
            m_timelines.push_back({row.name, static_cast<engine::SEL_CallFuncN>(row.callback)});
    }

    engine::SEL_MenuHandler menu(const engine::CCObject* target, const Owner* owner, const char* name) const {
        return CallbackRows::menu(target, self(owner), name);
    }
    engine::extension::SEL_CCControlHandler control(const engine::CCObject* target, const Owner* owner,
                                                    const char* name) const {
        return CallbackRows::control(target, self(owner), name);
    }
    engine::SEL_CallFuncN timeline(const engine::CCObject* target, const Owner* owner, const char* name) const {
        return CallbackRows::timeline(target, self(owner), name);
    }

private:
    static const engine::CCObject* self(const Owner* owner) { return owner; }
};

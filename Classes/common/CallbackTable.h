#pragma once

#include "CCBReader/CCBSelectorResolver.h"
#include "actions/CCCallFunc.h"

#include <cstring>
#include <initializer_list>
#include <vector>

// The call-backs a layout names, each with the operation of its owner it calls:
// {"onClickCloseBtn", &FreewarDialog::onClickCloseBtn}. The owner's resolver operations ask the
// table, which answers only for its owner as target; the names are compared here and nowhere else.
template <class Owner>
class CallbackTable {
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

    CallbackTable(std::initializer_list<Menu> menus, std::initializer_list<Control> controls = {},
                  std::initializer_list<Timeline> timelines = {})
        : m_menus(menus), m_controls(controls), m_timelines(timelines) {}

    // The menu item's handler of the name; null when the target is not the owner or no row has the
    // name.
    engine::SEL_MenuHandler menu(const engine::CCObject* target, const Owner* owner, const char* name) const {
        const Menu* row = find(m_menus, target, owner, name);
        return row ? static_cast<engine::SEL_MenuHandler>(row->callback) : nullptr;
    }
    // The control's handler of the name, as for menu items.
    engine::extension::SEL_CCControlHandler control(const engine::CCObject* target, const Owner* owner,
                                                    const char* name) const {
        const Control* row = find(m_controls, target, owner, name);
        return row ? static_cast<engine::extension::SEL_CCControlHandler>(row->callback) : nullptr;
    }
    // The handler of a call-back an animation's timeline names (third list), as for menu items.
    engine::SEL_CallFuncN timeline(const engine::CCObject* target, const Owner* owner, const char* name) const {
        const Timeline* row = find(m_timelines, target, owner, name);
        return row ? static_cast<engine::SEL_CallFuncN>(row->callback) : nullptr;
    }

private:
    template <class Row>
    static const Row* find(const std::vector<Row>& rows, const engine::CCObject* target, const Owner* owner,
                           const char* name) {
        if (!name || !owner || target != static_cast<const engine::CCObject*>(owner)) return nullptr;
        for (const Row& row : rows)
            if (std::strcmp(row.name, name) == 0) return &row;
        return nullptr;
    }

    std::vector<Menu> m_menus;
    std::vector<Control> m_controls;
    std::vector<Timeline> m_timelines;
};

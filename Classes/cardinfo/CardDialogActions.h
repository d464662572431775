#pragma once

#include <algorithm>
#include <vector>

#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "cocoa/CCObject.h"
#include "menu_nodes/CCMenuItem.h"

struct CardCfg;
class CardInfo;

// What the card information dialogs call back: a button callback with the dialog, and the
// picture callback with the dialog and the row it shows.
typedef void (engine::CCObject::*SEL_CardCfgHandler)(engine::CCObject* dialog, const CardCfg* cfg);
#define cardcfg_selector(_SELECTOR) (SEL_CardCfgHandler)(&_SELECTOR)

struct DialogCallback {
    engine::CCObject* target = nullptr;
    engine::SEL_MenuHandler selector = nullptr;

    bool installed() const { return target && selector; }
    void call(engine::CCObject* dialog) const { (target->*selector)(dialog); }
};

struct AvatarCallback {
    engine::CCObject* target = nullptr;
    SEL_CardCfgHandler selector = nullptr;

    bool installed() const { return target && selector; }
    void call(engine::CCObject* dialog, const CardCfg* cfg) const { (target->*selector)(dialog, cfg); }
};

// The pages the dialogs' buttons lead to, through the scene manager's notifications.
class CardDialogActions {
public:
    static constexpr int kReincarnateLevel = 20;

    // The guide's progress, then the strengthen page for the card.
    static void openStrengthen(engine::CCObject* dialog, const CardInfo& card);
    // The reincarnate page with "type:id" of the card.
    static void openReincarnate(engine::CCObject* dialog, const CardInfo& card);
    // The chooser for a knight to change the card for.
    static void openKnightChooser(engine::CCObject* dialog);
    // A dialog's right button: its installed callback, after which the dialog closes (true), or
    // else, for a knight, the chooser of a knight to change it for.
    static bool pressRight(engine::CCObject* dialog, const DialogCallback& right, const CardInfo* card);
    // What a dialog hears: it closes on a card picked or a strengthening applied.
    template <class Dialog>
    static NotificationHandlers<Dialog> closingHandlers() {
        return {on<kCardPicked>([](Dialog& dialog) { dialog.close(); }),
                on<kCardStrengthened>([](Dialog& dialog) { dialog.close(); })};
    }
};

#pragma once

#include <string>

// Where a go-to button of a strategy topic leads, by the row's destination code, after the role
// level check the destination needs.
struct StrategyDestination {
    enum Object { kNoObject, kActivityEntry, kEquipmentReincarnation };
    int notification = 0;
    Object object = kNoObject;
    int entry = 0;
    bool recharge = false;
    // A refusal: the level as written, directly followed by the text; the level may be empty.
    std::string tipLevel;
    unsigned tipText = 0;

    // The destination of a code for a role level; `beautiesDisabled` when the disabled-function
    // table turns the beauties off.
    static StrategyDestination of(int faction, int roleLevel, bool beautiesDisabled);
    // Posts the notification, opens the recharge dialog or shows the tip.
    void go() const;
};

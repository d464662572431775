#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "SeptBaseDialog.h"

namespace engine {
class CCLabelTTF;
}

// The point battle's three buffs for gold: the player's attack and defence now, and each buff's
// price and effect; a buff's button buys it, the server judging the gold and the limits.
class SeptInspireDialog : public LayoutOwner<SeptInspireDialog, SeptBaseDialog> {
public:
    SeptInspireDialog();
    static const char* layoutFile() { return "ui_ccb/sept_battle_inspire_dialog.ccbi"; }
    static const int kBuffs = 3;

    ~SeptInspireDialog() override;

    void onEnter() override;
    void onExit() override;

    // The prices and effects of the buff rows 1 to 3 (once), then the description.
    void initBuffList();
    void refreshDesc();

private:
    // Hears kPointBattleInfo, kPointBattleBuffs.
    void onPointBattleInfo();
    void onClickInspireBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelPriceList[kBuffs] = {};
    engine::CCLabelTTF* m_pLabelBuffDescList[kBuffs] = {};

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptInspireDialog> notifications();
    NotificationSubscription<SeptInspireDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

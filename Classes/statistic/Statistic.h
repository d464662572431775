#pragma once

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

#include <vector>

class CCTimerLabelTTF;
namespace engine {
class CCLabelTTF;
namespace extension {
class CCScrollView;
}
}  // namespace engine

// The player's statistics: role, line-up, currencies, clan standing, recovery timers, line-up
// bonus rates, plunder results, beauty bonuses and VIP level. A snapshot taken when the dialog
// enters the screen; only the four timers go on counting.
class Statistic : public LayoutOwner<Statistic, CCDialog> {
public:
    static const char* layoutFile() { return "ui_ccb/user_statistic.ccbi"; }
    static const int kVipNumberTag = 1;

    // Wins in percent of the count, truncated; a count of 0 counts as 1.
    static int winRate(int wins, int count);

    void onEnter() override;
    void refresh();

    enum Label {
        kName,
        kLevel,
        kExp,
        kAttack,
        kDefend,
        kSlot,
        kGold,
        kMoney,
        kContribute,
        kExploit,
        kEnergy,
        kPhysical,
        kExtraExp,
        kExtraMoney,
        kExtraEnergyRecover,
        kExtraPhysicalRecover,
        kAttackCount,
        kAttackWin,
        kAttackWinRate,
        kAttackGainMoney,
        kAttackGainItem,
        kDefenseCount,
        kDefenseWin,
        kDefenseWinRate,
        kDefenseGainMoney,
        kBeautyAttack,
        kBeautyDefense,
        kLabelCount
    };
    enum Timer { kNextEnergy, kNextPhysical, kAllEnergy, kAllPhysical, kTimerCount };
    engine::CCLabelTTF* label(Label which) const { return m_labels[which]; }
    CCTimerLabelTTF* timer(Timer which) const { return m_timers[which]; }
    engine::CCNode* vipReference() const { return m_pVipRef; }

public:
    Statistic();
    // The layout's names of the content view, the VIP reference, every label and every timer.

private:
    // Hears kRoleChanged.
    std::vector<PageMember> memberRows();
    void showVip(unsigned vip);
    void onQuitChicked(engine::CCObject* sender);

    engine::extension::CCScrollView* m_pContentView = nullptr;
    engine::CCLabelTTF* m_labels[kLabelCount] = {};
    CCTimerLabelTTF* m_timers[kTimerCount] = {};
    engine::CCNode* m_pVipRef = nullptr;
};

#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCScene;
}

// The blood-battle ranking over the blood-battle pages: one row per ranked player, as the server
// lists them. Every opening asks for the ranking anew; the list fills when it arrives.
class BloodBattleRankPage : public LayoutOwner<BloodBattleRankPage, CCDialog>, public CCTableViewExtDelegate {
public:
    BloodBattleRankPage();
    static const char* layoutFile() { return "ui_ccb/bloodbattle_top.ccbi"; }
    static const char* rowLayoutFile() { return "ui_ccb/blood_battle_rank_item.ccbi"; }

    // The dialog as the page of a scene of its own.
    static BloodBattleRankPage* create();
    static engine::CCScene* scene();

    void onEnter() override;
    void onExit() override;

    bool initTableView();
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    // Hears kBloodBattleRankingChanged.
    void onBloodBattleRankingChanged();
    void onClickCloseBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<BloodBattleRankPage> notifications();
    NotificationSubscription<BloodBattleRankPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

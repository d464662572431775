#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCLabelTTF;
}

// The clan line-up tab: the attack and defence line-ups side by side, the number of attack slots
// against the most there can be and the totals of each line-up. It asks for the slots and their
// cards each time it is shown.
class SeptLineupPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_line_up_page.ccbi"; }
    static constexpr int kMostSlots = 18;

    static SeptLineupPage* create() { return BasePage::create<SeptLineupPage>(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    // The rows of each table: the attack slots and, below the most there can be, the lock row.
    static unsigned rowCount(size_t attackSlots);
    void refreshCount();
    void refreshTotals();

private:
    friend class ListPageSupport;
    SeptLineupPage();

    bool onLoaded() override;

    CCTableViewExt* m_pAttackTableView = nullptr;
    CCTableViewExt* m_pDefenceTableView = nullptr;
    engine::CCLabelTTF* m_pLabelCount = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptLineupPage> notifications();
    NotificationSubscription<SeptLineupPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

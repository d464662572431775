#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;

// The spending rank: the players who spent the most gold, fetched each time the dialog comes on
// stage.
class CostRankDialog : public LayoutOwner<CostRankDialog, CCDialog>, public CCTableViewExtDelegate {
public:
    CostRankDialog();
    static const char* layoutFile() { return "ui_ccb/cost_rank_dialog.ccbi"; }

    ~CostRankDialog() override;

    bool setupTableView();
    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    // Hears kCostRankingChanged.
    void onCostRankingChanged();
    void onClickCloseBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<CostRankDialog> notifications();
    NotificationSubscription<CostRankDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

#pragma once

#include "BasePage.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"

class CCTableViewMenu;
namespace engine {
class CCScene;
class CCSprite;
}  // namespace engine

// The card-draw offers, one row each; a row opens its offer's page (1121) with the list's scroll
// position, which comes back when the player returns. A recharge button and the recharge-gift
// flag, which wiggles until the first-recharge award is taken.
class ActivityDrawCardPage : public BasePage,
                             public engine::extension::CCTableViewDataSource,
                             public engine::extension::CCTableViewDelegate {
public:
    static engine::CCScene* scene();
    static ActivityDrawCardPage* create() { return BasePage::create<ActivityDrawCardPage>(); }
    ~ActivityDrawCardPage() override;

    void onEnter() override;
    void onExit() override;
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    engine::CCSprite* getRechargeGiftFlag() const { return m_pFlagRechargeGift; }

private:
    // Hears kCardDrawStatusesApplied.
    void onCardDrawStatusesApplied();
    friend class ListPageSupport;
    ActivityDrawCardPage();

    // The offers' table fills the content node; the offers are asked for when not yet known.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void onChargeClick(engine::CCObject* sender);

    engine::CCNode* m_pContentNode = nullptr;
    engine::CCSprite* m_pTitleSprite = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    // The menu of the row read last (the rows are read with the page as their owner): it takes
    // touches inside the table only.
    CCTableViewMenu* m_pRowMenu = nullptr;
    engine::CCSprite* m_pFlagRechargeGift = nullptr;
    engine::CCSize m_cellSize;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ActivityDrawCardPage> notifications();
    NotificationSubscription<ActivityDrawCardPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

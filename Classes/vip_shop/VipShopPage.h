#pragma once

#include "BasePage.h"
#include <cstdint>

#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"

class CCTableViewMenu;
class CCAsynImageLoader;
namespace engine {
class CCDictionary;
class CCInteger;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The VIP shop: gift packs for VIP players under two tabs, the packs always offered and those of
// the sale window; a purchase needs the pack's VIP level and shows the rewards it brought.
class VipShopPage : public BasePage,
                    public engine::extension::CCTableViewDataSource,
                    public engine::extension::CCTableViewDelegate {
public:
    static VipShopPage* create() { return BasePage::create<VipShopPage>(); }
    static engine::CCScene* scene();
    ~VipShopPage() override;

    void onEnter() override;
    void onExit() override;

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // The sale window is open at that moment: each bound that is not 0 holds.
    static bool isSaleWindowOpen(uint64_t now, uint64_t start, uint64_t end);

    int getCurrentTab() const { return m_nCurrentTab; }
    int getSelectedIndex() const { return m_nSelectedIndex; }
    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    engine::CCMenuItem* getTabButton(int tab) const { return m_pTabBtns[tab - 1]; }

    void onTabItemClick(engine::CCObject* sender);
    void onClickBack(engine::CCObject* sender);
    void onCellBuyBtnClick(engine::CCObject* sender);

private:
    // Hears kVipBoxBought.
    void onVipBoxBought(engine::CCInteger* first, engine::CCDictionary* second);
    friend class ListPageSupport;
    VipShopPage();

    bool onLoaded() override;
    void createTableView();
    void onBuyResult(engine::CCObject* first, engine::CCObject* second);
    void refreshSelectedCell();

    int m_nCurrentTab = 1;
    engine::extension::CCTableView* m_pTableView = nullptr;
    // The menu of the row read last: it takes touches inside the table only.
    CCTableViewMenu* m_pRowMenu = nullptr;
    engine::CCNode* m_pVipShopContentNode = nullptr;
    engine::CCMenuItem* m_pTabBtns[2] = {};
    engine::CCSize m_cellSize;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    int m_nSelectedIndex = 0;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<VipShopPage> notifications();
    NotificationSubscription<VipShopPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

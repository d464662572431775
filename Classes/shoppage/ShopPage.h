#pragma once

#include "BasePage.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"

class CCTableViewMenu;
class CCAsynImageLoader;
class HeldItems;
class ItemCfg;
class ItemIdOnCellIndexObj;
class TipsNum;
namespace engine {
class CCArray;
class CCDictionary;
class CCInteger;
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The shop: the tabs of boxes and gifts (sale items) and items (game items) list their rows; the
// page answers every row button (buy, use, exchange, gain), sends the item requests and shows
// their results.
class ShopPage : public BasePage,
                 public engine::extension::CCTableViewDataSource,
                 public engine::extension::CCTableViewDelegate {
public:
    static constexpr int kTabMenuIndexBox = 0;
    static constexpr int kTabMenuIndexGift = 1;
    static constexpr int kTabMenuIndexItem = 2;
    static constexpr int kTabMenuIndexLottery = 3;
    static constexpr int kTabCount = 4;

    static ShopPage* create() { return BasePage::create<ShopPage>(); }
    static engine::CCScene* scene();
    ~ShopPage() override;

    void onEnter() override;
    void onExit() override;

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // The first tab the scene's payload asks for: 101 boxes, 102 and 103 gifts, 105 lottery.
    static int tabOfParam(engine::CCObject* param);
    // The rows of a tab, in the tables' order.
    static engine::CCArray* itemsOfTab(int tab);

    int getCurrentTab() const { return m_nCurrentTab; }
    engine::CCArray* getItemList() const { return m_pItemList; }
    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    engine::CCMenuItem* getTabButton(int index) const { return m_pTabBtn[index]; }
    int getSelectedIndex() const { return m_nSelectedIndex; }

    void onTabItemClick(engine::CCObject* sender);
    void onChargeClick(engine::CCObject* sender);
    void onCellUseBtnClick(engine::CCObject* sender);
    void onCellBuyBtnClick(engine::CCObject* sender);
    void onCellExchangeBtnClick(engine::CCObject* sender);
    void onCellGainBtnClick(engine::CCObject* sender);

private:
    friend class ListPageSupport;
    ShopPage();

    // The badge is read with its loader.
    engine::CCNode* readLayout(const char* layout) override;
    // The tab the scene asks for, the recharge flag and the free-draw badge.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void createTableView();
    void showLotteryPanel();
    void rebuildList();
    void slideIn();
    // Hears kItemsChanged: the selected row with the items it carries.
    void onItemsChanged(HeldItems* items);
    // The selected row again with the items held.
    void refreshSelectedCell();
    // The selected row again, its number held counted among those items.
    void showSelectedCell(const HeldItems& items);
    ItemIdOnCellIndexObj* pressedRecord(engine::CCObject* sender);
    void useItem(const ItemCfg* cfg, unsigned int heldId, int value);
    void confirmExchange(engine::CCObject* sender);
    void showTreasureBoxGains(engine::CCArray* gains);
    // The shop's replies and the records they changed.
    void onPurchaseReply(engine::CCInteger* result, engine::CCDictionary* bought);
    void onCardExchanged(engine::CCInteger* result, engine::CCDictionary* card);
    void onItemReply(bool used, engine::CCInteger* result, engine::CCInteger* item);
    void onFreePicksChanged(engine::CCInteger* count);
    void onGoldBlockDonated();
    void onTokenUsed(int item);
    void onTreasureBoxOpened(engine::CCInteger* result, engine::CCArray* gains);
    void onDailyGiftBought();

    engine::CCNode* m_pShopContentNode = nullptr;
    engine::CCMenuItem* m_pTabBtn[kTabCount] = {};
    engine::CCSprite* m_pFlagRechargeGift = nullptr;
    TipsNum* m_pTipsNum = nullptr;
    int m_nCurrentTab = kTabMenuIndexBox;
    engine::CCArray* m_pItemList = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    // The menu of the row read last: it takes touches inside the table only.
    CCTableViewMenu* m_pRowMenu = nullptr;
    engine::CCSize m_cellSize;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    int m_nSelectedIndex = -1;
    uint32_t m_uExchangeItemId = 0;
    NotificationSubscription<ShopPage> m_notifications;
};

#pragma once

#include "BasePage.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"

class ItemShopRow;
namespace engine {
class CCArray;
class CCDictionary;
class CCInteger;
class CCMenuItem;
}  // namespace engine

// A shop of goods from the item and sale-item tables in two tabs, one row each (`ItemShopRow`)
// that buys, uses or exchanges it; the page answers the purchase, use and exchange replies and
// leaves for the home page when the player has no clan any more. A shop gives its layout, the
// goods of each tab, its row and its way back.
class ItemShopPage : public BasePage, public engine::extension::CCTableViewDataSource {
public:
    ~ItemShopPage() override;

    void onEnter() override;
    void onExit() override;
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

    // The tab of the sender's tag - 1: its goods listed and the table reloaded.
    void onClickTabBtn(engine::CCObject* sender);
    // Posts the shop's way back.
    virtual void onClickBackBtn(engine::CCObject* sender);

    int getCurrentTab() const { return m_nCurrentTab; }
    engine::CCArray* getGoods() const { return m_pGoods; }
    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    engine::CCMenuItem* getTabButton(int tab) const { return tab == 0 || tab == 1 ? m_pTabBtn[tab] : nullptr; }

protected:
    // The shop's class name, its layout and the layout members of the buttons of tabs 0 and 1.
    ItemShopPage(const char* owner, const char* layout, const char* tab0Member, const char* tab1Member);
    // The goods of a tab in the tables' order, autoreleased.
    virtual engine::CCArray* listedGoods(int tab) const = 0;
    virtual ItemShopRow* createRow() const = 0;
    // The notification the back button posts.
    virtual int backNotification() const = 0;

private:
    // The list fills the table node; tab 0 is shown.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void createTableView();
    void rebuildList();
    // The replies: each takes the loading page down and shows what was gained.
    void onSaleItemPurchased(engine::CCInteger* result, engine::CCDictionary* bought);
    void onItemReply(bool used, engine::CCInteger* result, engine::CCInteger* item);
    void onCardExchanged(engine::CCInteger* result, engine::CCDictionary* card);
    void onNoSept();

    engine::CCNode* m_pTableViewNode = nullptr;
    engine::CCMenuItem* m_pTabBtn[2] = {};
    int m_nCurrentTab = 0;
    engine::CCArray* m_pGoods = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    CCAsynImageLoader m_imageLoader;
    NotificationSubscription<ItemShopPage> m_notifications;
};

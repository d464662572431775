#pragma once

#include "BasePage.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"
#include "tools/CCAsynImageLoader.h"

class CCTableViewMenu;
class BagListTableViewCell;
class CardInfo;
namespace engine {
class CCScene;
class CCInteger;
class CCArray;
class CCLabelTTF;
class CCMenuItem;
}  // namespace engine

// The bag: the player's cards in five tabs (knights, weapons, armour, horses, books), one row a
// card, leading to its information, strengthening, exchange for fragments and reincarnation. The
// strengthen page's card chooser is built on it with its own layout, list and row action.
class PackagePage : public BasePage, public engine::extension::CCTableViewDataSource {
public:
    static const char* layoutFile() { return "ui_ccb/baglistpage.ccbi"; }
    static const char* rowFile() { return "ui_ccb/cardlistcell.ccbi"; }
    enum Tab { kTabMenuIndexKnight, kTabMenuIndexWeapon, kTabMenuIndexArmor, kTabMenuIndexHorse, kTabMenuIndexBook };
    static constexpr int kTabCount = 5;

    static PackagePage* create();
    static engine::CCScene* scene();
    ~PackagePage() override;

    void onEnter() override;
    void onExit() override;
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    virtual void loadCardList(int tab);

    // The text of an empty tab: 100000 to 100003 for the equipment tabs, nothing for knights.
    static std::string emptyTabText(int tab);
    int getCurrentTab() const { return m_nCurrentTab; }
    engine::CCArray* getCardList() const { return m_pCardList; }
    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    engine::CCMenuItem* getTabButton(int tab) const { return m_pTabBtn[tab]; }
    engine::CCLabelTTF* getLabelDesc() const { return m_pLabelDesc; }
    engine::CCMenuItem* getArrowForwardButton() const { return m_pArrowForwardBtn; }

protected:
    // The page's class name and its layout.
    PackagePage(const char* owner, const char* layout, const CallbackRows& callbacks = {});
    // The table under the card list's holder, filled with the current tab's cards.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    const CardInfo* cardOfSender(engine::CCObject* sender) const;
    bool isInLineup(const CardInfo& card) const;

    engine::CCNode* m_pCardListNode = nullptr;
    engine::CCMenuItem* m_pTabBtn[kTabCount] = {};
    int m_nCurrentTab = kTabMenuIndexKnight;
    int m_nPendingExchangeCard = -1;
    engine::CCArray* m_pCardList = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    // The menu of the row read last: it takes touches inside the table only.
    CCTableViewMenu* m_pRowMenu = nullptr;
    engine::CCSize m_cellSize;
    CCAsynImageLoader m_imageLoader;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCMenuItem* m_pArrowForwardBtn = nullptr;

private:
    friend class ListPageSupport;
    PackagePage() : PackagePage("PackagePage", layoutFile()) {}

    // Hears kOpenStrengthenAnimation, kRefreshShown.
    void onOpenStrengthenAnimation();
    // Hears kFragmentsExchanged.
    void onFragmentsExchanged(engine::CCInteger* ret);
    void onTabItemClick(engine::CCObject* sender);
    void onCellAvatarClick(engine::CCObject* sender);
    void onStrengthenButtonClick(engine::CCObject* sender);
    void onCellExchangeClick(engine::CCObject* sender);
    void onExchangeConfirmed(engine::CCObject* sender);
    void onClickArrowForwardBtn(engine::CCObject* sender);
    void onClickReincarnateBtn(engine::CCObject* sender);
    void onCellReincarnateGodClick(engine::CCObject* sender);
    void reincarnate(engine::CCObject* sender, bool god);
    void runEntryAction();
    BagListTableViewCell* loadRow();

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<PackagePage> notifications();
    NotificationSubscription<PackagePage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

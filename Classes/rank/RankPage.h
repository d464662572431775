#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "TopRankType.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
class ZintTableView;
namespace engine {
class CCArray;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The general ranking: five tabs (arena, level, beauty, blood battle, clan), each with its own
// table. Choosing a tab asks the server for that ranking; each kind's table is rebuilt from its
// store when its reply has been stored, whether or not it is on screen.
class RankMainPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/rankpage.ccbi"; }
    static const int kKindCount = 5;
    static const int kTabLabelTag = 100;

    static engine::CCScene* scene();
    static RankMainPage* create() { return BasePage::create<RankMainPage>(); }
    // The notification that tells a kind's ranking arrived, 0 for none.
    static int notificationOf(int kind);
    ~RankMainPage() override;

    void onEnter() override;
    void onExit() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    int getCurrentKind() const { return m_currentKind; }
    CCTableViewExt* getTableView(int kind) const;
    engine::CCMenuItem* findTabItem(int kind) const;
    void onTabClicked(engine::CCObject* sender);

private:
    friend class ListPageSupport;
    RankMainPage();

    // The tab strip, and every kind's table with its rows.
    bool onLoaded() override;

    void buildTabBar();
    void addTab(const char* title, int kind, bool selected);
    void selectTab(engine::CCMenuItem* item);
    void unselectOtherTabs(engine::CCMenuItem* item);
    void sendRankRequest();
    void showTable(int kind);
    void reloadKindTable(int kind);
    void onClickLeftBtn(engine::CCObject* sender);
    void onClickRightBtn(engine::CCObject* sender);

    CCAsynImageLoader m_imageLoader;
    CCTableViewExt* m_pTableView[kKindCount] = {};
    engine::CCArray* m_pTabs = nullptr;
    engine::CCNode* m_pTableMenuNode = nullptr;
    ZintTableView* m_pTabStrip = nullptr;
    int m_currentKind = kccTopRankType_arean;

    // What it hears while on the stage.
    static NotificationHandlers<RankMainPage> notifications();
    NotificationSubscription<RankMainPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

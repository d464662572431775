#pragma once

#include "BasePage.h"
#include "IAwardList.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class AwardInfo;
class CCTableViewExt;
class TipsNum;
namespace engine {
class CCDictionary;
class CCInteger;
class CCArray;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The award module: the player's goals under four tabs (all, daily, achievements, other), each
// tab with the badge of its finished, unclaimed goals, the claim of a finished goal's reward and
// the text it brings.
class AwardModulePage : public BasePage, public CCTableViewExtDelegate, public IAwardList {
public:
    enum TabIndex { kTabMenuIndexAll = 0, kTabMenuIndexDaily, kTabMenuIndexAchievement, kTabMenuIndexOther, kTabCount };

    static AwardModulePage* create() { return BasePage::create<AwardModulePage>(); }
    static engine::CCScene* scene();
    ~AwardModulePage() override;

    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    void onTabItemClick(engine::CCObject* sender);
    void onBackClicked(engine::CCObject* sender);

    AwardInfo* getAwardInfoAt(unsigned index) const override;
    void setPendingAwardId(unsigned id) override { m_nPendingAwardId = id; }
    int getCurrentTab() const { return m_nCurrentTab; }
    CCTableViewExt* getTableView() const { return m_pTableView; }
    TipsNum* getTabBadge(int tab) const { return tab >= 0 && tab < kTabCount ? m_pTipsNum[tab] : nullptr; }

    // The goal type a tab lists (255: all).
    static unsigned goalTypeOfTab(int tab);

private:
    // Hears kAwardModulesListed.
    void onAwardModulesListed();
    // Hears kAwardModuleAwardReceived.
    void onAwardModuleAwardReceived(engine::CCInteger* first, engine::CCDictionary* second);
    friend class ListPageSupport;
    AwardModulePage();

    // The layout's badges are read with their loader.
    engine::CCNode* readLayout(const char* layout) override;
    // The list takes the rows of the first tab.
    bool onLoaded() override;
    void loadAwardList(int tab);
    void reloadTable();
    void showReceiveResult(engine::CCObject* first, engine::CCObject* second);

    CCTableViewExt* m_pTableView = nullptr;
    engine::CCArray* m_pAwardArray = nullptr;
    int m_nCurrentTab = kTabMenuIndexAll;
    engine::CCMenuItem* m_pTabBtn[kTabCount] = {};
    TipsNum* m_pTipsNum[kTabCount] = {};
    CCAsynImageLoader m_imageLoader;
    unsigned m_nPendingAwardId = 0;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<AwardModulePage> notifications();
    NotificationSubscription<AwardModulePage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

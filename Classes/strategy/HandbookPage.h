#pragma once

#include "BasePage.h"
#include <vector>

#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

struct HandbookCfg;
namespace engine {
class CCMenu;
class CCMenuItem;
class CCScene;
}  // namespace engine

enum { kccHandbookTabMenu_hero, kccHandbookTabMenu_equip, kccHandbookTabMenu_skill };

// The handbook: every knight, equipment and skill of the game, four to a row, by a main tab and a
// filter; entries the player has not collected are masked.
class HandbookPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/handbookpage.ccbi"; }
    static const char* rowFile() { return "ui_ccb/handbookitem.ccbi"; }
    static constexpr int kTabs = 3;
    static constexpr int kFilters = 5;

    static HandbookPage* create() { return BasePage::create<HandbookPage>(); }
    static engine::CCScene* scene();
    ~HandbookPage() override;

    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    // The entries of a tab and filter, in id order.
    static std::vector<HandbookCfg*> buildList(int tab, int filter);
    int getTab() const { return m_nTab; }
    int getFilter() const { return m_nFilter; }
    CCTableViewExt* getTableView() const { return m_pTableViewExt; }
    engine::CCMenuItem* getTabButton(int tab) const { return m_pTabBtn[tab]; }
    engine::CCMenu* getFilterMenu(int tab) const;

private:
    // Hears kHandbookChanged.
    void onHandbookChanged();
    friend class ListPageSupport;
    HandbookPage();

    bool onLoaded() override;
    engine::CCNode* readLayout(const char* layout) override;
    void updateTabs();
    void reloadList();
    void onClickTabMenu(engine::CCObject* sender);
    void onClickFilterTab(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);

    engine::CCMenuItem* m_pTabBtn[kTabs] = {};
    engine::CCMenuItem* m_pHeroTabBtn[kFilters] = {};
    engine::CCMenuItem* m_pEquipTabBtn[kFilters] = {};
    engine::CCMenuItem* m_pSkillTabBtn[3] = {};
    engine::CCMenu* m_pHeroMenu = nullptr;
    engine::CCMenu* m_pEquipMenu = nullptr;
    engine::CCMenu* m_pSkillMenu = nullptr;
    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;
    int m_nTab = 0;
    int m_nFilter = 0;
    std::vector<HandbookCfg*> m_entries;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<HandbookPage> notifications();
    NotificationSubscription<HandbookPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

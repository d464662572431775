#pragma once

#include <string>

#include "BasePage.h"
#include "NotificationSubscription.h"

class BaseActivityPage;
class GuardGodnessBattleInfo;
class WorldBossBattleInfo;
class ZintTableView;
namespace engine {
class CCArray;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The activity hub: a strip of activity icons at the top, one tab's activities open to the role
// with a badge each, and below it the content area that shows the page of the icon touched (or
// the icon opens its dialog over the screen). The scene's first payload preselects an entry by its
// tag, the second chooses the tab.
class ActivityMainPage : public BasePage {
public:
    static const int kBadgeTag = 100;

    static ActivityMainPage* create() { return BasePage::create<ActivityMainPage>(); }
    static engine::CCScene* scene();
    ~ActivityMainPage() override;

    void onEnter() override;
    void onExit() override;

    void onActivityClicked(engine::CCObject* sender);

    // The strip's item of an entry tag; null when the strip has none.
    engine::CCMenuItem* getActivityMenuItem(int tag) const;
    BaseActivityPage* getCurrentPage() const { return m_pCurrentPage; }
    int getSelectedTag() const { return m_nSelectedTag; }
    int getTab() const { return m_nTab; }

private:
    // Hears kActivityStatesCounted, kActivityStatesChanged, kMoneyTreeWatered.
    void onActivityStatesCounted();
    // Hears kActivitiesListed.
    void onActivitiesListed();
    // Hears kSevenGiftsListed.
    void onSevenGiftsListed();
    // Hears kGuardGoddessInfo.
    void onGuardGoddessInfo(GuardGodnessBattleInfo* stage);
    // Hears kWorldBossInfo.
    void onWorldBossInfo(WorldBossBattleInfo* boss);
    friend class ListPageSupport;
    ActivityMainPage();

    // The strip of the scene's tab with its badges; the entry the scene preselects.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }

    void buildActivityMenus();
    void addActivityMenu(const std::string& picture, int tag, int type, const std::string& name, int badge);
    void reloadMenuTable();
    void markSelectedActivity();
    void selectFirstActivity();
    void showActivity(int type, bool fromTouch);
    void removeCurrentPage();
    void setBadge(int tag, int number);
    void updateActivityBadges();
    void updateGuardGodnessBadge();
    void updateSevenDayBadge();
    void updateWorldBossBadge(const WorldBossBattleInfo* boss);

    BaseActivityPage* m_pCurrentPage = nullptr;
    engine::CCArray* m_pMenuArray = nullptr;
    engine::CCNode* m_pTableMenuNode = nullptr;
    ZintTableView* m_pTableView = nullptr;
    engine::CCLayer* m_pContainer = nullptr;
    engine::CCSprite* m_pSelectedSprite = nullptr;
    int m_nSelectedTag = -1;
    int m_nTab = -1;
    int m_nSelectedType = -1;
    // The entry the scene preselects (-1: none) and whether the scene named the tab; without one the
    // tab is the one listing that entry.
    int m_nPreselectedTag = -1;
    bool m_bTabGiven = false;
    bool m_bRequested = false;
    bool m_bListDialogOpened = false;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ActivityMainPage> notifications();
    NotificationSubscription<ActivityMainPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

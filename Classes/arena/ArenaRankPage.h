#pragma once

#include "NotificationSubscription.h"
#include "BasePage.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The arena ranking: the players at the top of the arena as the server lists them, one row each,
// and the arrow back to the arena page. The ranking is asked for once, when the page is made.
class ArenaRankPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/challenge_rank_list.ccbi"; }
    static const char* rowLayoutFile() { return "ui_ccb/rank_list_info.ccbi"; }
    static const int kTableTag = 100;

    static engine::CCScene* scene();
    static ArenaRankPage* create() { return BasePage::create<ArenaRankPage>(); }
    ~ArenaRankPage() override;

    void onEnter() override;
    void onExit() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableView; }

private:
    // Hears kArenaRankingChanged.
    void onArenaRankingChanged();
    friend class ListPageSupport;
    ArenaRankPage();

    bool onLoaded() override;

    void onClickArrowItem(engine::CCObject* sender);

    CCTableViewExt* m_pTableView = nullptr;
    engine::CCMenuItem* m_pArrow = nullptr;
    engine::CCSprite* m_pLightArrow = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ArenaRankPage> notifications();
    NotificationSubscription<ArenaRankPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

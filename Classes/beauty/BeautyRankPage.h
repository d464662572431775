#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExtDelegate.h"

namespace engine {
class CCScene;
}

// The ranking of players by their beauty collection. Entering asks the server for it; the list
// fills when the ranking arrives (1367).
class BeautyRankPage : public LayoutOwner<BeautyRankPage, CCDialog>, public CCTableViewExtDelegate {
public:
    BeautyRankPage();
    // The scene "beauty_rank_page": the same layout as the dialog, so that its list can fill.
    static BeautyRankPage* create();
    static engine::CCScene* scene();

    void onEnter() override;
    void onExit() override;

    void initTableView();
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    // Hears kBeautyRankingChanged.
    void onBeautyRankingChanged();
    void onClickCloseBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<BeautyRankPage> notifications();
    NotificationSubscription<BeautyRankPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExtDelegate.h"

namespace engine {
class CCString;
class CCInteger;
class CCMenuItem;
class CCLabelTTF;
}  // namespace engine
class CCProgress;

// The daily activity: the day's actions with their points and progress, the point total on a bar
// with a mark at every award threshold, and one award box per threshold that takes its award.
class DailyLiveDialog : public LayoutOwner<DailyLiveDialog, CCDialog>, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/daily_live_dialog.ccbi"; }
    static DailyLiveDialog* showDialog();
    DailyLiveDialog();

    bool setup();
    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void onAwardBoxClicked(engine::CCObject* sender);

    void refreshPoints();
    void refreshAwardBoxes();

    // Where a threshold's mark sits on the bar: its share of the maximum, within the track.
    static float markX(unsigned need, unsigned maxPoints, float trackWidth);
    // Where box k of n sits in the boxes' row of width W, for boxes of width w.
    static float boxX(unsigned k, unsigned n, float boxWidth, float rowWidth);

private:
    // Hears kDailyLiveChanged.
    void onDailyLiveChanged();
    // Hears kDailyLiveAwardClaimed.
    void onDailyLiveAwardClaimed(engine::CCInteger* ret, engine::CCString* gains);
    void onCloseClicked(engine::CCObject* sender);

    engine::CCLabelTTF* m_pDesc1 = nullptr;
    // Left out by a layout whose bar is no progress bar.
    CCProgress* m_pProgress = nullptr;
    engine::CCNode* m_pAnchorNode = nullptr;
    engine::CCNode* m_pBoxesNode = nullptr;
    CCTableViewExt* m_pContentView = nullptr;
    engine::CCMenuItem* m_pCloseBtn = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<DailyLiveDialog> notifications();
    NotificationSubscription<DailyLiveDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

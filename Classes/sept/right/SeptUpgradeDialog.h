#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "SeptBaseDialog.h"
#include "SeptLevelLabels.h"

// What the clan's next level brings (member cap, clan tasks) and costs in contribute; sends the
// level-up when the contribute suffices and closes once the server has levelled the clan up.
class SeptUpgradeDialog : public LayoutOwner<SeptUpgradeDialog, SeptBaseDialog> {
public:
    SeptUpgradeDialog();
    static const char* layoutFile() { return "ui_ccb/sept_levelup_dialog.ccbi"; }

    // Fills the labels from the clan record and the level rows; true.
    virtual bool initDialog();
    void onEnter() override;
    void onExit() override;

private:
    // Hears kSeptLevelledUp.
    void onSeptLevelledUp();
    enum Label {
        kCurrentLevel,
        kNextLevel,
        kCurrentSize,
        kNextSize,
        kCurrentTask,
        kNextTask,
        kNeedContribute,
        kContribute,
        kLabels
    };

    void onClickLevelupBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_labels[kLabels] = {};

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptUpgradeDialog> notifications();
    NotificationSubscription<SeptUpgradeDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

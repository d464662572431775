#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "SeptBaseDialog.h"
#include "SeptLevelLabels.h"

class SeptTechnologyInfo;

// What raising one clan technology a level brings and costs in clan honour; sends the level-up
// when the honour suffices and closes.
class SeptUpgradeTechnologyDialog : public LayoutOwner<SeptUpgradeTechnologyDialog, SeptBaseDialog> {
public:
    SeptUpgradeTechnologyDialog();
    static const char* layoutFile() { return "ui_ccb/sept_levelup_technology_dialog.ccbi"; }

    // The technology is looked up again by its kind when the level-up is pressed.
    void setTechnology(const SeptTechnologyInfo* technology);
    virtual bool refresh() { return true; }
    void onEnter() override;
    void onExit() override;

private:
    // Hears kSeptLevelledUp.
    void onSeptLevelledUp();
    enum Label { kCurrentLevel, kNextLevel, kCurrentSize, kNextSize, kNeedHonour, kHonour, kBuffTitle, kLabels };

    void showEffects(int techId, int level, int value, int nextValue);
    void onClickLevelupBtn(engine::CCObject* sender);

    int m_nTechId = 0;
    engine::CCLabelTTF* m_labels[kLabels] = {};

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptUpgradeTechnologyDialog> notifications();
    NotificationSubscription<SeptUpgradeTechnologyDialog> m_notifications{*this, notifications(),
                                                                          SubscriptionStart::kStopped};
};

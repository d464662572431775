#pragma once

#include "LayoutFactory.h"
#include "ObserverProtocol.h"
#include "SeptBaseDialog.h"
#include "SeptLevelLabels.h"

// What the clan's next level brings (member cap, clan tasks) and costs in contribute; sends the
// level-up when the contribute suffices and closes once the server has levelled the clan up.
class SeptUpgradeDialog : public SeptBaseDialog, public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/sept_levelup_dialog.ccbi"; }

    // Null when the layout cannot be read or lacks one of its eight labels.
    static SeptUpgradeDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<SeptUpgradeDialog>(file);
    }

    // Fills the labels from the clan record and the level rows; true.
    virtual bool initDialog();
    void onNotification(NotificationMsg* message) override;
    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

private:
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

    friend class LayoutFactory;
    SeptUpgradeDialog();
    void onClickLevelupBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_labels[kLabels] = {};
};

#pragma once

#include "LayoutFactory.h"
#include "ObserverProtocol.h"
#include "SeptBaseDialog.h"
#include "SeptLevelLabels.h"

class SeptTechnologyInfo;

// What raising one clan technology a level brings and costs in clan honour; sends the level-up
// when the honour suffices and closes.
class SeptUpgradeTechnologyDialog : public SeptBaseDialog, public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/sept_levelup_technology_dialog.ccbi"; }

    // Null when the layout cannot be read or lacks one of its seven labels.
    static SeptUpgradeTechnologyDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<SeptUpgradeTechnologyDialog>(file);
    }

    // The technology is looked up again by its kind when the level-up is pressed.
    void setTechnology(const SeptTechnologyInfo* technology);
    virtual bool refresh() { return true; }
    void onNotification(NotificationMsg* message) override;
    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

private:
    enum Label { kCurrentLevel, kNextLevel, kCurrentSize, kNextSize, kNeedHonour, kHonour, kBuffTitle, kLabels };

    friend class LayoutFactory;
    SeptUpgradeTechnologyDialog();
    void showEffects(int techId, int level, int value, int nextValue);
    void onClickLevelupBtn(engine::CCObject* sender);

    int m_nTechId = 0;
    engine::CCLabelTTF* m_labels[kLabels] = {};
};

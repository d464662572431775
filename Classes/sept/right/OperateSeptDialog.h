#pragma once

#include "LayoutOwner.h"
#include "SeptBaseDialog.h"

namespace engine {
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The clan's administration panel: level-up, donation, contribution grant, disbanding, the task
// reset, positions, the mastership and leaving. The six right-bound operations are enabled by the
// rights of the player's position, read once on entry; donating and leaving are open to everyone.
class OperateSeptDialog : public LayoutOwner<OperateSeptDialog, SeptBaseDialog> {
public:
    OperateSeptDialog();
    static const char* layoutFile() { return "ui_ccb/sept_right_operate_sept_dialog.ccbi"; }

    ~OperateSeptDialog() override;

    void onEnter() override;

    // Enables each right-bound button by its bit and gives its icon the matching frame.
    void refreshButtons();

    void onConfirmDismiss(engine::CCObject* sender);
    void onConfirmResetTask(engine::CCObject* sender);
    void onConfirmQuit(engine::CCObject* sender);

private:
    // The buttons in the order of the layout's table: the six right-bound ones and the two open ones.
    enum Operation { kLevelup, kDonate, kGiveContribute, kDismiss, kRefresh, kAdjustPosition, kChangeMaster, kExit };
    static const int kOperations = 8;

    void onClickLevelupBtn(engine::CCObject* sender);
    void onClickDonateBtn(engine::CCObject* sender);
    void onClickGiveContributeBtn(engine::CCObject* sender);
    void onClickDismissBtn(engine::CCObject* sender);
    void onClickRefreshTaskBtn(engine::CCObject* sender);
    void onClickAdjustPositionBtn(engine::CCObject* sender);
    void onClickChangeMasterBtn(engine::CCObject* sender);
    void onClickExitSeptBtn(engine::CCObject* sender);

    engine::CCMenuItem* m_buttons[kOperations] = {};
    engine::CCSprite* m_icons[kOperations] = {};
};

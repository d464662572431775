#include "OperateSeptDialog.h"

#include "CallbackTable.h"
#include "ConfirmDialog.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "SeptSenders.h"
#include "SeptConfig.h"
#include "SeptDataManager.h"
#include "SeptDonateDialog.h"
#include "SeptGiveContributeDialog.h"
#include "SeptMarkers.h"
#include "SeptTaskDataManager.h"
#include "SeptUpgradeDialog.h"
#include "cocoa/CCBool.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCCustomUtils.h"

#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct OperationRow {
    const char* button;
    const char* icon;
    int right;  // 0: open to every member, the icon as the layout has it
    const char* enabledFrame;
    const char* disabledFrame;
};

const OperationRow kRows[] = {
    {"m_pLevelupBtn", "m_pSpriteLevelup", 0x1, "sept_operation_btn_levelup.png",
     "sept_operation_btn_levelup_disable.png"},
    {"m_pDonateBtn", "m_pSpriteDonate", 0, nullptr, nullptr},
    {"m_pGiveContributeBtn", "m_pSpriteGiveContribute", 0x2, "sept_operation_btn_give_contribute.png",
     "sept_operation_btn_give_contribute_disable.png"},
    {"m_pDismissBtn", "m_pSpriteDismiss", 0x4, "sept_operation_dismiss.png", "sept_operation_dismiss_disable.png"},
    {"m_pRefreshBtn", "m_pSpriteRefresh", 0x100, "sept_operation_refresh_btn.png",
     "sept_operation_refresh_btn_disable.png"},
    {"m_pAdjustPositionBtn", "m_pSpriteAdjustPosition", 0x8, "sept_operation_btn_adjust_position.png",
     "sept_operation_btn_adjust_position_disable.png"},
    {"m_pChangeMasterBtn", "m_pSpriteChangeMaster", 0x10, "sept_operation_btn_change_master.png",
     "sept_operation_btn_change_master_disable.png"},
    {"m_pExitBtn", "m_pSpriteExit", 0, nullptr, nullptr},
};

const unsigned kHighestLevelText = 40029;
const unsigned kGrantTooSoonText = 41052;
const unsigned kDismissText = 40025;
const unsigned kResetTooLittleGoldText = 41070;
const unsigned kResetConfirmText = 40036;
const unsigned kQuitText = 41080;
const int kRequestTimeout = 15;
const char* kSheet = "ui_sept_operation_btn.plist";

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

// Each operation's button and icon, bound by the names of its row.
std::vector<PageMember> operationMembers(CCMenuItem** buttons, CCSprite** icons) {
    std::vector<PageMember> members;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        members.emplace_back(kRows[i].button, &buttons[i]);
        members.emplace_back(kRows[i].icon, &icons[i]);
    }
    return members;
}

}  // namespace

OperateSeptDialog::OperateSeptDialog()
    : LayoutOwner("OperateSeptDialog", operationMembers(m_buttons, m_icons),
                  {{"onClickCloseBtn", &OperateSeptDialog::onClickCloseBtn},
                   {"onClickLevelupBtn", &OperateSeptDialog::onClickLevelupBtn},
                   {"onClickDonateBtn", &OperateSeptDialog::onClickDonateBtn},
                   {"onClickGiveContributeBtn", &OperateSeptDialog::onClickGiveContributeBtn},
                   {"onClickDismissBtn", &OperateSeptDialog::onClickDismissBtn},
                   {"onClickRefreshTaskBtn", &OperateSeptDialog::onClickRefreshTaskBtn},
                   {"onClickAdjustPositionBtn", &OperateSeptDialog::onClickAdjustPositionBtn},
                   {"onClickChangeMasterBtn", &OperateSeptDialog::onClickChangeMasterBtn},
                   {"onClickExitSeptBtn", &OperateSeptDialog::onClickExitSeptBtn}}) {}

OperateSeptDialog::~OperateSeptDialog() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

void OperateSeptDialog::onEnter() {
    CCDialog::onEnter();
    refreshButtons();
}

void OperateSeptDialog::refreshButtons() {
    const int rights = SeptDataManager::getInstance()->getMyPositionRights();
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int i = 0; i < kOperations; ++i) {
        if (kRows[i].right == 0) continue;
        const bool enabled = (rights & kRows[i].right) != 0;
        m_buttons[i]->setEnabled(enabled);
        if (CCSpriteFrame* frame = frames->spriteFrameByName(enabled ? kRows[i].enabledFrame : kRows[i].disabledFrame))
            m_icons[i]->setDisplayFrame(frame);
    }
}

void OperateSeptDialog::onClickLevelupBtn(CCObject*) {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    if (!sept || sept->getLevel() >= SeptConfig::getInstance()->getMaxSeptLevel())
        return showMessageTips(text(kHighestLevelText).c_str());
    SeptUpgradeDialog* dialog = SeptUpgradeDialog::createWithCCBI(SeptUpgradeDialog::layoutFile());
    if (!dialog) return;
    dialog->initDialog();
    dialog->showDialog();
}

void OperateSeptDialog::onClickDonateBtn(CCObject*) { SeptDonateDialog::open(); }

void OperateSeptDialog::onClickGiveContributeBtn(CCObject*) {
    if (SeptDataManager::getInstance()->getGrantExploitCountdown() != 0)
        return showMessageTips(text(kGrantTooSoonText).c_str());
    SeptGiveContributeDialog* dialog = SeptGiveContributeDialog::createWithCCBI(SeptGiveContributeDialog::layoutFile());
    if (!dialog) return;
    dialog->refresh();
    dialog->showDialog();
}

void OperateSeptDialog::onClickDismissBtn(CCObject*) {
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, text(kDismissText).c_str(), this,
                        menu_selector(OperateSeptDialog::onConfirmDismiss), nullptr);
}

void OperateSeptDialog::onConfirmDismiss(CCObject*) {
    SeptSenders::sendDisband();
    showLoading();
}

void OperateSeptDialog::onClickRefreshTaskBtn(CCObject*) {
    const int price = SeptTaskDataManager::getInstance()->getResetPrice();
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    if (role.purchased_gold + role.presented_gold < price)
        return showMessageTips(text(kResetTooLittleGoldText).c_str());
    std::string message = text(kResetConfirmText);
    replaceSeptMarker(message, 1, std::to_string(price));
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, message.c_str(), this,
                        menu_selector(OperateSeptDialog::onConfirmResetTask), nullptr);
}

void OperateSeptDialog::onConfirmResetTask(CCObject*) {
    SeptSenders::sendResetSeptTask();
    showLoading();
}

void OperateSeptDialog::onClickAdjustPositionBtn(CCObject*) {
    Notification::post<kOpenSeptAppointPage>(nullptr, CCBool::create(false));
}

void OperateSeptDialog::onClickChangeMasterBtn(CCObject*) {
    Notification::post<kOpenSeptAppointPage>(nullptr, CCBool::create(true));
}

void OperateSeptDialog::onClickExitSeptBtn(CCObject*) {
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, text(kQuitText).c_str(), this,
                        menu_selector(OperateSeptDialog::onConfirmQuit), nullptr);
}

void OperateSeptDialog::onConfirmQuit(CCObject*) {
    SeptSenders::sendQuitSept();
    showLoading();
}

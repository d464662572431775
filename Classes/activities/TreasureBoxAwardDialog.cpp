#include "TreasureBoxAwardDialog.h"

#include "CallbackTable.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "label_nodes/CCLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const char kOwner[] = "TreasureBoxAwardDialog";

}  // namespace

TreasureBoxAwardDialog::TreasureBoxAwardDialog()
    : m_members(kOwner, {{"m_pLabelGetGold", &m_pLabelGetGold},
                         {"m_pLabelEarnGold", &m_pLabelEarnGold},
                         {"m_pLabelThrowCount", &m_pLabelThrowCount}}) {}

bool TreasureBoxAwardDialog::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    return target == this && m_members.bind(name, node);
}

SEL_MenuHandler TreasureBoxAwardDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<TreasureBoxAwardDialog> callbacks(
        {{"onClickConfirmBtn", &TreasureBoxAwardDialog::onClickConfirmBtn},
         {"onClickCloseBtn", &TreasureBoxAwardDialog::onClickCloseBtn}});
    return callbacks.menu(target, this, name);
}

void TreasureBoxAwardDialog::showResult(int goldWon, int goldChange, int boxesLeft) {
    show();
    m_pLabelGetGold->setString(std::to_string(goldWon).c_str());
    m_pLabelEarnGold->setString(std::to_string(goldChange).c_str());
    m_pLabelThrowCount->setString(std::to_string(boxesLeft).c_str());
}

void TreasureBoxAwardDialog::onClickConfirmBtn(CCObject*) {
    Notification::post<kOpenNextBox>();
    close();
}

void TreasureBoxAwardDialog::onClickCloseBtn(CCObject*) { close(); }

#include "TreasureBoxAwardDialog.h"

#include "CallbackTable.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"

#include <string>

using namespace engine;

namespace {

const char kOwner[] = "TreasureBoxAwardDialog";
const int kDialogZOrder = 100;

}  // namespace

TreasureBoxAwardDialog* TreasureBoxAwardDialog::createWithCCBI(const char* file) {
    TreasureBoxAwardDialog* dialog = new TreasureBoxAwardDialog();
    if (!dialog->initWithCCBI(file) || !dialog->m_pLabelGetGold || !dialog->m_pLabelEarnGold ||
        !dialog->m_pLabelThrowCount) {
        CCLogError("TreasureBoxAwardDialog: %s cannot be read or lacks one of its three labels", file);
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

TreasureBoxAwardDialog::TreasureBoxAwardDialog()
    : m_members(kOwner, {PageMember::optional("m_pLabelGetGold", &m_pLabelGetGold),
                         PageMember::optional("m_pLabelEarnGold", &m_pLabelEarnGold),
                         PageMember::optional("m_pLabelThrowCount", &m_pLabelThrowCount)}) {}

bool TreasureBoxAwardDialog::onAssignCCBMemberVariable(CCObject*, const char* name, CCNode* node) {
    return m_members.bind(name, node);
}

SEL_MenuHandler TreasureBoxAwardDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<TreasureBoxAwardDialog> callbacks(
        {{"onClickConfirmBtn", &TreasureBoxAwardDialog::onClickConfirmBtn},
         {"onClickCloseBtn", &TreasureBoxAwardDialog::onClickCloseBtn}});
    return callbacks.menu(target, this, name);
}

void TreasureBoxAwardDialog::showResult(int goldWon, int goldChange, int boxesLeft) {
    SceneManager::getInstance()->addChild(this, kDialogZOrder, -1);
    m_pLabelGetGold->setString(std::to_string(goldWon).c_str());
    m_pLabelEarnGold->setString(std::to_string(goldChange).c_str());
    m_pLabelThrowCount->setString(std::to_string(boxesLeft).c_str());
}

void TreasureBoxAwardDialog::onClickConfirmBtn(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenNextBox);
    close();
}

void TreasureBoxAwardDialog::onClickCloseBtn(CCObject*) { close(); }

#include "FreewarControls.h"

#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "FreewarDialog.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

namespace {

const int kShieldShortage = 3;
const char* const kDialogLayout = "ui_ccb/freewar_dialog.ccbi";

}  // namespace

void FreewarControls::bind(CCMenuItem* offerButton, CCMenuItem* stateButton, CCTimerLabelTTF* timer, CCObject* target,
                           SEL_CallFuncN onTimerEnd) {
    m_pOfferButton = offerButton;
    m_pStateButton = stateButton;
    m_pTimer = timer;
    m_pTarget = target;
    m_pfnTimerEnd = onTimerEnd;
}

void FreewarControls::showRunning(int seconds) {
    m_pTimer->setVisible(true);
    m_pTimer->setFinishCallback(m_pTarget, m_pfnTimerEnd);
    m_pTimer->setCountdown(seconds);
    m_pOfferButton->setVisible(false);
    m_pStateButton->setVisible(true);
}

void FreewarControls::showSeconds(int seconds, bool offerAllowed) {
    if (!m_pTimer) return;
    if (seconds > 0) return showRunning(seconds);
    m_pStateButton->setVisible(false);
    m_pOfferButton->setVisible(offerAllowed);
    m_pTimer->setVisible(false);
}

bool FreewarControls::showItemUsed(CCInteger* used) {
    if (!m_pTimer || !used) return false;
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(used->getValue());
    showRunning(item ? item->value : 0);
    return true;
}

void FreewarControls::showEnded() {
    if (!m_pTimer) return;
    m_pTimer->setVisible(false);
    m_pOfferButton->setVisible(true);
    m_pStateButton->setVisible(false);
}

int FreewarControls::peaceSecondsOf(CCDictionary* durations) {
    CCInteger* seconds = durations ? dynamic_cast<CCInteger*>(durations->objectForKey("peace_duration")) : nullptr;
    return seconds ? seconds->getValue() : 0;
}

const ItemInfo* FreewarControls::findFreewarItem() {
    for (int id : kShieldItemIds)
        if (DataManager::Item item = DataManager::getInstance()->findItemByInfoId(id)) return item.get();
    return nullptr;
}

void FreewarControls::offerShield() {
    if (const ItemInfo* item = findFreewarItem()) {
        if (FreewarDialog* dialog = FreewarDialog::createWithCCBI(kDialogLayout)) dialog->showWithItem(item);
        return;
    }
    if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(kShieldShortage)) shortage->show();
}

void FreewarControls::showShieldRunningTip() {
    showMessageTips(QorvLanguage::getInstance()->getText(kShieldRunningText).c_str());
}

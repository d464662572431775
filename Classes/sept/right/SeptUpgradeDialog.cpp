#include "SeptUpgradeDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptSenders.h"
#include "SeptConfig.h"
#include "SeptDataManager.h"
#include "platform/CCLog.h"

#include <string>

using namespace engine;

namespace {

const unsigned kTooLittleContributeText = 40074;

}  // namespace

SeptUpgradeDialog::SeptUpgradeDialog()
    : LayoutOwner("SeptUpgradeDialog",
                  SeptLevelLabels::members(
                      {"m_pLabelCurrentLevel", "m_pLabelNextLevel", "m_pLabelCurrentSize", "m_pLabelNextSize",
                       "m_pLabelCurrentTask", "m_pLabelNextTask", "m_pLabelNeedContribute", "m_pLabelContribute"},
                      m_labels),
                  {{"onClickLevelupBtn", &SeptUpgradeDialog::onClickLevelupBtn},
                   {"onClickCloseBtn", &SeptUpgradeDialog::onClickCloseBtn}}) {}

void SeptUpgradeDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void SeptUpgradeDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

bool SeptUpgradeDialog::initDialog() {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    if (!sept) return true;
    SeptConfig* config = SeptConfig::getInstance();
    const SeptLevelCfg* now = config->getSeptLevelCfg(sept->getLevel());
    const SeptLevelCfg* next = config->getSeptLevelCfg(sept->getLevel() + 1);
    auto show = [this](Label label, int value) { SeptLevelLabels::show(m_labels[label], value); };
    show(kCurrentLevel, sept->getLevel());
    show(kNextLevel, sept->getLevel() + 1);
    show(kContribute, sept->getContribute());
    // A level without a row leaves its labels as the layout has them.
    if (now) {
        show(kCurrentSize, now->members);
        show(kCurrentTask, now->task_count);
        show(kNeedContribute, now->upcontribute);
    }
    if (next) {
        show(kNextSize, next->members);
        show(kNextTask, next->task_count);
    }
    return true;
}

void SeptUpgradeDialog::onClickLevelupBtn(CCObject*) {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    const SeptLevelCfg* now = sept ? SeptConfig::getInstance()->getSeptLevelCfg(sept->getLevel()) : nullptr;
    if (!now) return;
    if (unsigned(sept->getContribute()) < unsigned(now->upcontribute)) {
        showMessageTips(QorvLanguage::getInstance()->getText(kTooLittleContributeText).c_str());
        return;
    }
    SeptSenders::sendUpLevel();
}

NotificationHandlers<SeptUpgradeDialog> SeptUpgradeDialog::notifications() {
    return {on<kSeptLevelledUp>(&SeptUpgradeDialog::onSeptLevelledUp)};
}

void SeptUpgradeDialog::onSeptLevelledUp() {
    showSeptLevelledUpTip();
    close();
}

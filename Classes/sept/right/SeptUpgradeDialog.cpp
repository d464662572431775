#include "SeptUpgradeDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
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
    NotificationManager::getInstance()->addObserver(this, {kSeptLevelledUp});
}

void SeptUpgradeDialog::onExit() {
    CCDialog::onExit();
    NotificationManager::getInstance()->removeObserver(this);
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

void SeptUpgradeDialog::onNotification(NotificationMsg* message) {
    static const NotificationHandlers<SeptUpgradeDialog> handlers{
        on<kSeptLevelledUp>(&SeptUpgradeDialog::onSeptLevelledUp)};
    handlers.deliver(*this, *message);
}

void SeptUpgradeDialog::onSeptLevelledUp() {
    showSeptLevelledUpTip();
    close();
}

#include "SeptUpgradeTechnologyDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptWarSenders.h"
#include "SeptBossConfig.h"
#include "SeptDataManager.h"
#include "SeptTechnologyConfig.h"
#include "SeptTechnologyDataManager.h"
#include "platform/CCLog.h"

#include <string>

using namespace engine;

namespace {

const unsigned kTooLittleHonourText = 41048;
const int kBossTechnology = 1;
const int kIncomeTechnology = 4;

int clanHonour() {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    return sept ? sept->getHonour() : 0;
}

}  // namespace

SeptUpgradeTechnologyDialog::SeptUpgradeTechnologyDialog()
    : LayoutOwner("SeptUpgradeTechnologyDialog",
                  SeptLevelLabels::members(
                      {"m_pLabelCurrentLevel", "m_pLabelNextLevel", "m_pLabelCurrentSize", "m_pLabelNextSize",
                       "m_pLabelNeedContribute", "m_pLabelContribute", "m_pLabelBufffTitle"},
                      m_labels),
                  {{"onClickLevelupBtn", &SeptUpgradeTechnologyDialog::onClickLevelupBtn},
                   {"onClickCloseBtn", &SeptUpgradeTechnologyDialog::onClickCloseBtn}}) {}

void SeptUpgradeTechnologyDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void SeptUpgradeTechnologyDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

void SeptUpgradeTechnologyDialog::setTechnology(const SeptTechnologyInfo* technology) {
    const SeptTechnologyCfg* now = technology ? technology->getTechnologyCfg() : nullptr;
    if (!now) return;
    m_nTechId = technology->getTechId();
    const SeptTechnologyCfg* next =
        SeptTechnologyConfig::getInstance()->getSeptTechnologyCfgByLevel(now->tech_id, now->tech_level + 1);
    auto show = [this](Label label, const std::string& text) { SeptLevelLabels::show(m_labels[label], text); };
    show(kCurrentLevel, std::to_string(now->tech_level));
    show(kNextLevel, std::to_string(now->tech_level + 1));
    show(kHonour, std::to_string(clanHonour()));
    // Without a row for the next level its need, description and effect keep the layout's texts.
    if (next) {
        show(kNeedHonour, std::to_string(next->tech_upgrade_honor));
        show(kBuffTitle, next->desc);
    }
    showEffects(now->tech_id, now->tech_level, now->value, next ? next->value : 0);
}

void SeptUpgradeTechnologyDialog::showEffects(int techId, int level, int value, int nextValue) {
    if (techId == kBossTechnology) {
        SeptBossConfig* bosses = SeptBossConfig::getInstance();
        if (const SeptBossCfg* boss = bosses->getSeptBossCfg(level))
            SeptLevelLabels::show(m_labels[kCurrentSize], boss->award_size_0_1);
        if (const SeptBossCfg* boss = bosses->getSeptBossCfg(level + 1))
            SeptLevelLabels::show(m_labels[kNextSize], boss->award_size_0_1);
    } else if (techId == 2 || techId == 3) {
        SeptLevelLabels::show(m_labels[kCurrentSize], std::to_string(value / 10) + "%");
        SeptLevelLabels::show(m_labels[kNextSize], std::to_string(nextValue / 10) + "%");
    } else if (techId == kIncomeTechnology) {
        SeptLevelLabels::show(m_labels[kCurrentSize], value);
        SeptLevelLabels::show(m_labels[kNextSize], nextValue);
    }
}

void SeptUpgradeTechnologyDialog::onClickLevelupBtn(CCObject*) {
    const SeptTechnologyInfo* technology = SeptTechnologyDataManager::getInstance()->findByTechId(m_nTechId);
    const SeptTechnologyCfg* now =
        technology ? SeptTechnologyConfig::getInstance()->getSeptTechnologyCfg(technology->getInfoId()) : nullptr;
    if (!now) return;
    if (unsigned(clanHonour()) < unsigned(now->tech_upgrade_honor)) {
        showMessageTips(QorvLanguage::getInstance()->getText(kTooLittleHonourText).c_str());
        return;
    }
    SeptWarSenders::sendUpgradeSeptTechnology(uint32_t(m_nTechId));
    close();
}

NotificationHandlers<SeptUpgradeTechnologyDialog> SeptUpgradeTechnologyDialog::notifications() {
    return {on<kSeptLevelledUp>(&SeptUpgradeTechnologyDialog::onSeptLevelledUp)};
}

void SeptUpgradeTechnologyDialog::onSeptLevelledUp() {
    showSeptLevelledUpTip();
    close();
}

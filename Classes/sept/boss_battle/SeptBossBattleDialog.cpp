#include "SeptBossBattleDialog.h"

#include "ActivityCountdown.h"
#include "NotificationHandlers.h"
#include "CallbackTable.h"
#include "Notification.h"
#include "NotificationIds.h"

#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "LoadingPage.h"
#include "MonsterConfigTable.h"
#include "PresentationHelpers.h"
#include "QorvLanguage.h"
#include "SeptWarSenders.h"
#include "SeptAvatar.h"
#include "SeptBattleDataManager.h"
#include "SeptBossBattleDataManager.h"
#include "SeptBossConfig.h"
#include "SeptMarkers.h"
#include "SeptTechnologyDataManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTimerLabelTTF.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const int kRequestTimeout = 15;
const uint32_t kBossTechnology = 1;
const unsigned kWaitingText = 26036;
const unsigned kOpensInText = 920417;
const unsigned kRunningText = 920568;
const unsigned kEndsInText = 920324;
const unsigned kCallAgainText = 40065;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

const SeptBossCfg* bossRow() {
    const SeptBossBattleInfo* boss = SeptBossBattleDataManager::getInstance()->getSeptBossBattleInfo();
    return SeptBossConfig::getInstance()->getSeptBossCfg(int(boss->getInfoId()));
}

}  // namespace

SeptBossBattleDialog::SeptBossBattleDialog()
    : LayoutOwner("SeptBossBattleDialog",
                  {{"m_pLabelDesc", &m_pLabelDesc},
                   {"m_pLabelBossName", &m_pLabelBossName},
                   {"m_pLabelOpenTime", &m_pLabelOpenTime},
                   {"m_pLabelFightDesc", &m_pLabelFightDesc},
                   {"m_pLabelBossState", &m_pLabelBossState},
                   {"m_pSpriteAvatar", &m_pSpriteAvatar},
                   {"m_pEffect", &m_pEffect},
                   {"m_pLabelState1", &m_pLabelState1},
                   {"m_pTimerLabelTTF", &m_pTimerLabelTTF},
                   {"m_pEffect1", &m_pEffect1},
                   {"m_pLabelTimeTitle", &m_pLabelTimeTitle}},
                  {{"onClickCloseBtn", &SeptBossBattleDialog::onClickCloseBtn},
                   {"onClickEnterBtn", &SeptBossBattleDialog::onClickEnterBtn},
                   {"onClickCallBtn", &SeptBossBattleDialog::onClickCallBtn},
                   {"onClickEnterSeptBattleBtn", &SeptBossBattleDialog::onClickEnterSeptBattleBtn}}) {}

void SeptBossBattleDialog::onEnter() {
    CCDialog::onEnter();
    m_pEffect->setVisible(false);
    m_pEffect1->setVisible(false);
    m_notifications.start();
}

void SeptBossBattleDialog::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
    showLoading();
    SeptWarSenders::sendGetSeptBossBattleInfo();
    m_pTimerLabelTTF->setString("");
}

void SeptBossBattleDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

NotificationHandlers<SeptBossBattleDialog> SeptBossBattleDialog::notifications() {
    return {on<kSeptBossInfo>(&SeptBossBattleDialog::onSeptBossInfo),
            on<kPointBattleInfo>(&SeptBossBattleDialog::onPointBattleInfo)};
}

void SeptBossBattleDialog::onSeptBossInfo() {
    showBossInfo();
    showLoading();
    SeptWarSenders::sendGetSeptPointBattleInfo();
    m_pLabelState1->setString(text(kWaitingText).c_str());
    m_pTimerLabelTTF->setString("");
}

void SeptBossBattleDialog::onPointBattleInfo() { showPointBattleInfo(); }

// A boss without a row (none summoned yet) leaves the layout's texts and an empty avatar.
void SeptBossBattleDialog::showBossInfo() {
    const SeptBossBattleInfo* boss = SeptBossBattleDataManager::getInstance()->getSeptBossBattleInfo();
    if (const SeptBossCfg* row = bossRow()) {
        const qorv::MonsterCfg* monster = qorv::MonsterConfigTable::getInstance()->getMonsterCfg(row->monster_id);
        showAvatar(monster && !monster->knight_info_ids.empty() ? int(monster->knight_info_ids.front()) : 0);
        m_pLabelDesc->setString(row->boss_desc.c_str());
        m_pLabelOpenTime->setString(row->boss_open_time.c_str());
        m_pLabelFightDesc->setString(row->fight_desc.c_str());
        m_pLabelBossName->setString(row->boss_name.c_str());
    }
    m_pLabelBossState->setString(septBossStateText(int(boss->getBattleFlag())).c_str());
    m_pEffect->setVisible(boss->getBattleFlag() == 1);
}

void SeptBossBattleDialog::showAvatar(int heroId) { showSeptHeroAvatar(m_pSpriteAvatar, &m_imageLoader, heroId); }

void SeptBossBattleDialog::showPointBattleInfo() {
    const SeptBattleInfo* battle = SeptBattleDataManager::getInstance()->getSeptBattleInfo();
    if (battle->getBattleFlag() == 1) {
        m_pTimerLabelTTF->setFormat(CCTimerLabelTTF::kHoursMinutesSeconds, "");
        m_pTimerLabelTTF->setCountdown(battle->getRemainTime());
        m_pEffect1->setVisible(true);
        m_pLabelState1->setString(text(kRunningText).c_str());
        m_pLabelTimeTitle->setString(text(kEndsInText).c_str());
        return;
    }
    ActivityCountdown::setFormat(m_pTimerLabelTTF);
    m_pTimerLabelTTF->setCountdown(int(battle->getOpenRemainTime()));
    m_pEffect1->setVisible(false);
    m_pLabelState1->setString(text(kWaitingText).c_str());
    m_pLabelTimeTitle->setString(text(kOpensInText).c_str());
}

void SeptBossBattleDialog::onClickCloseBtn(CCObject*) { close(); }

void SeptBossBattleDialog::onClickEnterBtn(CCObject*) {
    close();
    Notification::post<kOpenSeptBossBattlePage>();
}

void SeptBossBattleDialog::onClickCallBtn(CCObject*) {
    if (SeptTechnologyDataManager::getInstance()->getCallNum() == 0) return onConfirmCall(nullptr);
    std::string message = text(kCallAgainText);
    const SeptBossCfg* row = bossRow();
    replaceSeptMarker(message, 1, std::to_string(row ? row->call_need_gold : 0));
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, message.c_str(), this,
                        menu_selector(SeptBossBattleDialog::onConfirmCall), nullptr);
}

void SeptBossBattleDialog::onConfirmCall(CCObject*) {
    showLoading();
    SeptWarSenders::sendOpenSeptBossBattle(kBossTechnology);
}

void SeptBossBattleDialog::onClickEnterSeptBattleBtn(CCObject*) { Notification::post<kOpenPointBattlePage>(); }

#include "WorldBossBattlePage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "ComPurchaseDialog.h"
#include "DataManager.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "WorldBossSenders.h"
#include "WorldBossConfig.h"
#include "WorldBossFriendCell.h"
#include "WorldBossManager.h"
#include "WorldBossScrollTextArea.h"
#include "actions/CCCallFunc.h"
#include "cocoa/CCInteger.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const char* kSceneName = "WorldBossBattlePage";
const char* kSheet = "ui_world_boss.plist";
const int kWorldBossActivity = 301;
const int kActivityTab = 4;
const int kRequestTimeout = 15;
const int kGoldShortage = 4;
const unsigned kNoBattleText = 40067;
const CCPoint kRaised(0, 10);

WorldBossBattleInfo* info() { return WorldBossManager::getInstance()->getWorldBossBattleInfo(); }
bool running() { return info()->getBattleFlag() == 1; }

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

int playerGold() {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    return role.purchased_gold + role.presented_gold;
}

}  // namespace

bool WorldBossBattlePage::canPayKill(int killType, int gold) {
    if (killType == kKillForFive) return gold > 4;
    if (killType == kKillForTwenty) return gold > 19;
    return true;
}

WorldBossBattlePage::WorldBossBattlePage()
    : SeptBossBattlePage(
          kSceneName, layoutFile(),
          {{"m_pFreeNode", &m_pFreeNode}, {"m_pCDNode", &m_pCDNode}, {"m_pSpriteTableView1BG", &m_pSpriteTableView1BG}},
          CallbackTable<WorldBossBattlePage>({{"onClickKillBtn1", &WorldBossBattlePage::onClickKillBtn1},
                                              {"onClickKillBtn2", &WorldBossBattlePage::onClickKillBtn2},
                                              {"onClickKillBossBtn", &SeptBossBattlePage::onClickKillBossBtn},
                                              {"onClickBackBtn", &SeptBossBattlePage::onClickBackBtn}})) {}

CCScene* WorldBossBattlePage::scene() { return BasePage::scene<WorldBossBattlePage>(kSceneName); }

WorldBossBattlePage::~WorldBossBattlePage() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool WorldBossBattlePage::onLoaded() {
    preparePage([](CCTableViewExt* table) -> ScrollTextArea* { return new WorldBossScrollTextArea(table); });
    m_pTimerLabelTTF->setFinishCallback(this, callfuncN_selector(WorldBossBattlePage::onCooldownFinished));
    WorldBossSenders::sendGetWorldBossBattleInfo();
    WorldBossManager::getInstance()->setBattleEnded(false);
    m_listPosition = m_pTableViewExt1->getPosition();
    m_listBackgroundPosition = m_pSpriteTableView1BG->getPosition();
    return true;
}

void WorldBossBattlePage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    WorldBossManager* store = WorldBossManager::getInstance();
    if (store->isBattleEnded()) {
        store->setBattleEnded(false);
        return backToActivity();
    }
    if (running()) {
        scheduleAttackAnimation(true);
        m_pRemainTimerLabel->setVisible(true);
    } else {
        scheduleAttackAnimation(false);
        m_pTimerLabelTTF->setCountdown(0);
        m_pRemainTimerLabel->setVisible(false);
        m_pFreeNode->setVisible(true);
        m_pCDNode->setVisible(false);
    }
    updateCooldownView(*info());
}

void WorldBossBattlePage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
    scheduleAttackAnimation(false);
}

CCTableViewItem* WorldBossBattlePage::createTableViewItem(CCTableViewExt*, unsigned int) {
    WorldBossFriendCell* cell = WorldBossFriendCell::createWithCCBI(BossDamageFriendCell::layoutFile());
    if (cell) cell->setImageLoader(&m_imageLoader);
    return cell;
}

NotificationHandlers<WorldBossBattlePage> WorldBossBattlePage::notifications() {
    return {on<kWorldBossInfo>(&WorldBossBattlePage::onWorldBossInfo),
            on<kWorldBossEnded>(&WorldBossBattlePage::onWorldBossEnded)};
}

void WorldBossBattlePage::onWorldBossInfo(WorldBossBattleInfo* boss) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    if (boss) showBattle(*boss);
}

void WorldBossBattlePage::onWorldBossEnded() { backToActivity(); }

void WorldBossBattlePage::onClickKillBossBtn(CCObject*) {
    if (!running()) return showMessageTips(QorvLanguage::getInstance()->getText(kNoBattleText).c_str());
    showLoading();
    WorldBossSenders::sendKillWorldBossBattle(kKillFree);
}

void WorldBossBattlePage::onClickKillBtn1(CCObject*) { paidKill(kKillForFive); }

void WorldBossBattlePage::onClickKillBtn2(CCObject*) { paidKill(kKillForTwenty); }

void WorldBossBattlePage::paidKill(int killType) {
    if (!canPayKill(killType, playerGold())) {
        if (ComPurchaseDialog* dialog = ComPurchaseDialog::create(kGoldShortage)) dialog->show();
        return;
    }
    showLoading();
    WorldBossSenders::sendKillWorldBossBattle(uint32_t(killType));
}

void WorldBossBattlePage::onClickBackBtn(CCObject*) { backToActivity(); }

void WorldBossBattlePage::backToActivity() {
    Notification::post<kOpenActivityPage>(nullptr, CCInteger::create(kWorldBossActivity),
                                          CCInteger::create(kActivityTab));
}

void WorldBossBattlePage::onHitBoss(CCNode* sender) {
    hitBoss(sender, WorldBossManager::getInstance()->getRandomDamage());
}

// A boss without a row keeps the layout's name, awards, bar and portrait.
void WorldBossBattlePage::refreshBattleInfo() { showBattle(*info()); }

void WorldBossBattlePage::showBattle(const WorldBossBattleInfo& boss) {
    m_pTableViewExt->m_uRowCount = WorldBossManager::getInstance()->getSortCount();
    m_pTableViewExt->reloadData();
    m_pRemainTimerLabel->setCountdown(int(boss.getRemainTime()));
    if (const WorldBossCfg* row = WorldBossConfig::getInstance()->getWorldBossCfg(int(boss.getInfoId())))
        showBoss(row->award_size_0_1, row->award_size_0_2, boss.getBossHp(), row->blood, row->monster_id);
    m_pRemainTimerLabel->setVisible(boss.getBattleFlag() == 1);
    updateCooldownView(boss);
}

void WorldBossBattlePage::updateCooldownView(const WorldBossBattleInfo& boss) {
    const bool coolingDown = boss.getBattleFlag() == 1 && boss.getBattleCd() != 0;
    m_pFreeNode->setVisible(!coolingDown);
    m_pCDNode->setVisible(coolingDown);
    const CCPoint lift = coolingDown ? kRaised : CCPoint(0, 0);
    m_pSpriteTableView1BG->setPosition(m_listBackgroundPosition + lift);
    m_pTableViewExt1->setPosition(m_listPosition + lift);
    if (!coolingDown) return;
    m_pTimerLabelTTF->setFormat(CCTimerLabelTTF::kMinutesSeconds, "");
    m_pTimerLabelTTF->setCountdown(int(boss.getBattleCd()));
}

void WorldBossBattlePage::onCooldownFinished(CCNode*) {
    m_pFreeNode->setVisible(true);
    m_pCDNode->setVisible(false);
}

#include "ActivityWorldBoss.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "RulePictureDialog.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "MonsterConfigTable.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "WorldBossSenders.h"
#include "WorldBossConfig.h"
#include "WorldBossDamageRankDialog.h"
#include "WorldBossManager.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCLabelTTFEx.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

namespace {

const char* kOwner = "ActivityWorldBossPage";
const char* kBackground = "mainresource/sept_boss_battle_bg.png";
const char* kTitle = "mainresource/activity/world_boss_title_icon.png";
const char* kRuleLayout = "ui_ccb/world_boss_rule_dialog.ccbi";
const int kPictures = 2;
const int kRequestTimeout = 15;
const uint32_t kBattleSeconds = 1800;
const unsigned kBattleRunningText = 40066;
const unsigned kRunningForText = 45070;
const unsigned kNotOpenText = 45074;
const unsigned kNoRankingText = 45077;
const unsigned kNoKillerText = 45078;

WorldBossBattleInfo* info() { return WorldBossManager::getInstance()->getWorldBossBattleInfo(); }
bool running() { return info()->getBattleFlag() == 1; }
std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

// The first "#1#" gives way to the value; a text without it stays as it is.
std::string withValue(std::string text, const std::string& value) {
    const size_t at = text.find("#1#");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// A remaining time beyond a whole battle counts as a battle just begun, not as a wrapped-around count.
uint32_t ActivityWorldBossPage::runningMinutes(uint32_t remainTime) {
    return remainTime > kBattleSeconds ? 0 : (kBattleSeconds - remainTime) / 60;
}

std::string ActivityWorldBossPage::runningText(uint32_t remainTime) {
    return withValue(text(kRunningForText), std::to_string(runningMinutes(remainTime)));
}

ActivityWorldBossPage::ActivityWorldBossPage()
    : BaseActivityPage(kOwner, layoutFile(),
                       {{"m_pLabelBossName", &m_pLabelBossName},
                        {"m_pLabelBossLevel", &m_pLabelBossLevel},
                        {"m_pLabelRankInfo", &m_pLabelRankInfo},
                        {"m_pLabelLastKillInfo", &m_pLabelLastKillInfo},
                        {"m_pReceiveBtn", &m_pReceiveBtn},
                        {"m_pLeftTime", &m_pLeftTime},
                        {"m_pLeftTime1", &m_pLeftTime1},
                        {"m_pSpriteTitle", &m_pSpriteTitle},
                        {"m_pCDNode", &m_pCDNode}},
                       CallbackTable<ActivityWorldBossPage>(
                           {{"onClickRankBtn", &ActivityWorldBossPage::onClickRankBtn},
                            {"onClickEnterBtn", &ActivityWorldBossPage::onClickEnterBtn},
                            {"onClickReceiveAwardBtn", &ActivityWorldBossPage::onClickReceiveAwardBtn},
                            {"onClickHelpBtn", &ActivityWorldBossPage::onClickHelpBtn},
                            {"onClickShopBtn", &ActivityWorldBossPage::onClickShopBtn}})) {}

bool ActivityWorldBossPage::onLoaded() {
    const CCAsynImageLoader::SEL_ImageLoaded loaded =
        static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&ActivityWorldBossPage::onImageLoaded);
    m_imageLoader.loadImage(kBackground, m_pSpriteBG, true, this, loaded);
    m_imageLoader.loadImage(kTitle, m_pSpriteTitle, true, this, loaded);
    return true;
}

void ActivityWorldBossPage::onEnterTransitionDidFinish() {
    BaseActivityPage::onEnterTransitionDidFinish();
    showLoading();
    WorldBossSenders::sendGetWorldBossBattleInfo();
}

void ActivityWorldBossPage::onImageLoaded(const char*, CCObject*) {
    if (++m_nImagesLoaded == kPictures && m_bInfoReceived) hideLoading();
}

NotificationHandlers<ActivityWorldBossPage> ActivityWorldBossPage::notifications() {
    return {on<kWorldBossInfo>(&ActivityWorldBossPage::onWorldBossInfo),
            on<kWorldBossLastAwardClaimed>(&ActivityWorldBossPage::onWorldBossLastAwardClaimed)};
}

void ActivityWorldBossPage::onWorldBossInfo(WorldBossBattleInfo* boss) {
    m_bInfoReceived = true;
    if (m_nImagesLoaded >= kPictures) hideLoading();
    if (boss) refresh(*boss);
}

void ActivityWorldBossPage::onWorldBossLastAwardClaimed() { m_pReceiveBtn->setVisible(false); }

void ActivityWorldBossPage::refresh(const WorldBossBattleInfo& boss) {
    const WorldBossCfg* row = WorldBossConfig::getInstance()->getWorldBossCfg(int(boss.getInfoId()));
    if (!row) return;
    if (const qorv::MonsterCfg* monster =
            qorv::MonsterConfigTable::getInstance()->getMonsterCfg(unsigned(row->monster_id))) {
        m_pLabelBossName->setString(monster->name.c_str());
        m_pLabelBossLevel->setString(("LV " + std::to_string(monster->monster_level)).c_str());
    }
    showLastBattle(boss);
    m_pReceiveBtn->setVisible(boss.isAward());
    const bool on = boss.getBattleFlag() == 1;
    m_pCDNode->setVisible(!on);
    m_pLeftTime->setVisible(on);
    if (on)
        m_pLeftTime->setString(runningText(boss.getRemainTime()).c_str());
    else
        m_pLeftTime1->setCountdown(int(boss.getOpenRemainTime()));
}

void ActivityWorldBossPage::showLastBattle(const WorldBossBattleInfo& boss) {
    const std::string three = boss.getPreThreeText(), killer = boss.getPreKiller();
    m_pLabelRankInfo->setString((three.empty() ? text(kNoRankingText) : three).c_str());
    m_pLabelLastKillInfo->setString((killer.empty() ? text(kNoKillerText) : killer).c_str());
}

void ActivityWorldBossPage::onClickRankBtn(CCObject*) {
    if (running()) return showMessageTips(text(kBattleRunningText).c_str());
    if (WorldBossDamageRankDialog* dialog =
            WorldBossDamageRankDialog::createWithCCBI(SeptDamageRankDialog::layoutFile())) {
        dialog->setupTable();
        dialog->show();
    }
}

void ActivityWorldBossPage::onClickEnterBtn(CCObject*) {
    if (!running()) return showMessageTips(text(kNotOpenText).c_str());
    Notification::post<kOpenWorldBossBattlePage>();
}

void ActivityWorldBossPage::onClickReceiveAwardBtn(CCObject*) {
    showLoading();
    WorldBossSenders::sendGetWorldBossBattleLastAward();
}

void ActivityWorldBossPage::onClickHelpBtn(CCObject*) {
    if (RulePictureDialog* dialog = RulePictureDialog::createWithCCBI(kRuleLayout)) dialog->show();
}

void ActivityWorldBossPage::onClickShopBtn(CCObject*) { Notification::post<kOpenSoulShop>(); }

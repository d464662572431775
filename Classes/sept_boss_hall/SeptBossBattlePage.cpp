#include "SeptBossBattlePage.h"

#include "BossDamageFriendCell.h"
#include "NotificationHandlers.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CallbackTable.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "RulePictureDialog.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "MonsterConfigTable.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "PresentationHelpers.h"
#include "QorvLanguage.h"
#include "ScrollTextArea.h"
#include "SeptWarSenders.h"
#include "SeptBossBattleDataManager.h"
#include "SeptBossConfig.h"
#include "SeptDamageRankDialog.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCFadeOut.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCProgress.h"
#include "tools/CCShake.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const char* kSceneName = "SeptBossBattlePage";
const char* kSheet = "ui_sept_boss_battle.plist";
const char* kBackground = "mainresource/sept_boss_battle_bg.png";
const char* kRuleLayout = "ui_ccb/sept_boss_rule_dialog.ccbi";
// The portrait's card backgrounds.
const char* kCardSheet = "ui_battle.plist";
const int kRequestTimeout = 15;
const unsigned kBattleRunningText = 40066;
const unsigned kNoBattleText = 40067;
const int kPortraitTag = 100;
const int kPortraitBackgroundTag = 200;
const CCSize kRankingCellSize(140, 140);
const float kAnimationInterval = 3.0f;
const float kBarSeconds = 0.5f;
const float kFlySeconds = 0.4f;
const float kFadeSeconds = 0.15f;
const float kShakeSeconds = 1.0f;
const float kShakeStrength = 7.0f;
const float kPortraitScaleY = 1.1f;
const CCPoint kNumberStart(0, 40);
const CCPoint kNumberRise(30, 100);

SeptBossBattleInfo* info() { return SeptBossBattleDataManager::getInstance()->getSeptBossBattleInfo(); }
bool running() { return info()->getBattleFlag() == 1; }
const SeptBossCfg* bossRow() { return SeptBossConfig::getInstance()->getSeptBossCfg(int(info()->getInfoId())); }
std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

// The child of that tag, or a new empty sprite added behind the parent's own picture.
CCSprite* childSprite(CCNode* parent, int tag) {
    if (CCSprite* found = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return found;
    CCSprite* sprite = CCSprite::create();
    parent->addChild(sprite, -1, tag);
    return sprite;
}

std::vector<PageMember> joined(std::vector<PageMember> rows, const std::vector<PageMember>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

}  // namespace

SeptBossBattlePage::SeptBossBattlePage() : SeptBossBattlePage(kSceneName, layoutFile(), {}) {}

SeptBossBattlePage::SeptBossBattlePage(const char* owner, const char* layout, std::vector<PageMember> rows,
                                       const CallbackRows& callbacks)
    : BasePage(owner, layout,
               joined({{"m_pLabelBossName", &m_pLabelBossName},
                       {"m_pSpriteBoss", &m_pSpriteBoss},
                       {"m_pTableViewExt", &m_pTableViewExt},
                       {"m_pLabelMessage", &m_pLabelMessage},
                       {"m_pLabelAwardMoney", &m_pLabelAwardMoney},
                       {"m_pLabelAwardContribute", &m_pLabelAwardContribute},
                       {"m_pTimerLabelTTF", &m_pTimerLabelTTF},
                       {"m_pSpriteProgress", &m_pSpriteProgress},
                       {"m_pRemainTimerLabel", &m_pRemainTimerLabel},
                       {"m_pTableViewExt1", &m_pTableViewExt1},
                       {"m_pSpriteBG", &m_pSpriteBG},
                       PageMember::optional("m_pReceiveBtn", &m_pReceiveBtn)},
                      rows),
               CallbackRows(callbacks).append(CallbackTable<SeptBossBattlePage>(
                   {{"onClickRankBtn", &SeptBossBattlePage::onClickRankBtn},
                    {"onClickResetBtn", &SeptBossBattlePage::onClickResetBtn},
                    {"onClickKillBossBtn", &SeptBossBattlePage::onClickKillBossBtn},
                    {"onClickHelpBtn", &SeptBossBattlePage::onClickHelpBtn},
                    {"onClickBackBtn", &SeptBossBattlePage::onClickBackBtn},
                    {"onClickReceiveAwardBtn", &SeptBossBattlePage::onClickReceiveAwardBtn}}))) {}

CCScene* SeptBossBattlePage::scene() { return BasePage::scene<SeptBossBattlePage>(kSceneName); }

SeptBossBattlePage::~SeptBossBattlePage() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(SeptBossBattlePage::playAttackAnimation), this);
    m_pTextArea.reset();
    if (m_pTableViewExt && m_pTableViewExt->m_pExtDelegate == this) m_pTableViewExt->m_pExtDelegate = nullptr;
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

void SeptBossBattlePage::preparePage(ScrollTextArea* (*makeArea)(CCTableViewExt*)) {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kRankingCellSize;
    m_pTextArea.reset(makeArea(m_pTableViewExt1));
    m_pTableViewExt1->setTouchEnabled(false);
    m_pSpriteProgress->setDuration(kBarSeconds);
    m_pSpriteProgress->setAnimated(true);
    m_imageLoader.loadImage(kBackground, m_pSpriteBG, true, nullptr, nullptr);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kCardSheet);
}

bool SeptBossBattlePage::onLoaded() {
    if (!m_pReceiveBtn) {
        CCLogError("%s: %s binds no m_pReceiveBtn of the member's class", kSceneName, layoutFile());
        return false;
    }
    preparePage([](CCTableViewExt* table) { return new ScrollTextArea(table); });
    showLoading();
    m_pTimerLabelTTF->setFormat(CCTimerLabelTTF::kMinutesSeconds, "");
    return true;
}

void SeptBossBattlePage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    if (running()) {
        scheduleAttackAnimation(true);
        m_pRemainTimerLabel->setVisible(true);
    } else {
        scheduleAttackAnimation(false);
        m_pTimerLabelTTF->setCountdown(0);
        m_pRemainTimerLabel->setVisible(false);
    }
    if (!m_bFirstEnter) return;
    m_bFirstEnter = false;
    SeptWarSenders::sendGetSeptBossBattleInfo();
}

void SeptBossBattlePage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
    scheduleAttackAnimation(false);
}

CCTableViewItem* SeptBossBattlePage::createTableViewItem(CCTableViewExt*, unsigned int) {
    BossDamageFriendCell* cell = BossDamageFriendCell::createWithCCBI(BossDamageFriendCell::layoutFile());
    if (cell) cell->setImageLoader(&m_imageLoader);
    return cell;
}

NotificationHandlers<SeptBossBattlePage> SeptBossBattlePage::notifications() {
    return {on<kSeptBossInfo>(&SeptBossBattlePage::onSeptBossInfo),
            on<kSeptBossCooldown>(&SeptBossBattlePage::onSeptBossCooldown),
            on<kSeptBossEnded>(&SeptBossBattlePage::onSeptBossEnded),
            on<kSeptBossAwarded>(&SeptBossBattlePage::onSeptBossAwarded)};
}

void SeptBossBattlePage::onSeptBossInfo() { refreshBattleInfo(); }

void SeptBossBattlePage::onSeptBossCooldown() { m_pTimerLabelTTF->setCountdown(int(info()->getBattleCd())); }

void SeptBossBattlePage::onSeptBossEnded() {
    scheduleAttackAnimation(false);
    m_pTimerLabelTTF->setCountdown(0);
    m_pRemainTimerLabel->setVisible(false);
    onClickRankBtn(nullptr);
    updateReceiveAwardBtn();
}

void SeptBossBattlePage::onSeptBossAwarded() { updateReceiveAwardBtn(); }

void SeptBossBattlePage::onClickRankBtn(CCObject*) {
    if (running()) return showMessageTips(text(kBattleRunningText).c_str());
    if (SeptDamageRankDialog* dialog = SeptDamageRankDialog::createWithCCBI(SeptDamageRankDialog::layoutFile())) {
        dialog->setupTable();
        dialog->show();
    }
}

void SeptBossBattlePage::onClickResetBtn(CCObject*) {
    if (!running()) return showMessageTips(text(kNoBattleText).c_str());
    const SeptBossCfg* row = bossRow();
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, septBossInfoText(row ? row->cd_gold : 0).c_str(), this,
                        menu_selector(SeptBossBattlePage::onConfirmReset), nullptr);
}

void SeptBossBattlePage::onConfirmReset(CCObject*) {
    showLoading();
    SeptWarSenders::sendClearSeptBossBattleCD();
}

void SeptBossBattlePage::onClickKillBossBtn(CCObject*) {
    if (!running()) return showMessageTips(text(kNoBattleText).c_str());
    showLoading();
    SeptWarSenders::sendKillSeptBossBattle();
}

void SeptBossBattlePage::onClickHelpBtn(CCObject*) {
    if (RulePictureDialog* dialog = RulePictureDialog::createWithCCBI(kRuleLayout)) dialog->show();
}

void SeptBossBattlePage::onClickBackBtn(CCObject*) { Notification::post<kOpenSeptMainPage>(); }

void SeptBossBattlePage::onClickReceiveAwardBtn(CCObject*) {
    showLoading();
    SeptWarSenders::sendGetSeptBossBattleLastAward();
}

void SeptBossBattlePage::updateReceiveAwardBtn() { m_pReceiveBtn->setVisible(info()->isAward()); }

// A boss without a row (none summoned yet) keeps the layout's name, awards, bar and portrait.
void SeptBossBattlePage::refreshBattleInfo() {
    SeptBossBattleDataManager* store = SeptBossBattleDataManager::getInstance();
    m_pTableViewExt->m_uRowCount = unsigned(store->getSortCount());
    m_pTableViewExt->reloadData();
    const SeptBossBattleInfo* boss = info();
    m_pTimerLabelTTF->setCountdown(int(boss->getBattleCd()));
    m_pRemainTimerLabel->setCountdown(int(boss->getRemainTime()));
    if (const SeptBossCfg* row = bossRow())
        showBoss(row->award_size_0_1, row->award_size_0_2, boss->getBossHp(), row->blood, row->monster_id);
    m_pRemainTimerLabel->setVisible(boss->getBattleFlag() == 1);
    m_pReceiveBtn->setVisible(boss->isAward());
}

void SeptBossBattlePage::showBoss(int awardMoney, int awardContribute, unsigned hp, int blood, int monsterId) {
    m_pLabelAwardMoney->setString(std::to_string(awardMoney).c_str());
    m_pLabelAwardContribute->setString(std::to_string(awardContribute).c_str());
    if (blood > 0) m_pSpriteProgress->setProgress(int(hp), blood, "", false);
    const qorv::MonsterCfg* monster = qorv::MonsterConfigTable::getInstance()->getMonsterCfg(unsigned(monsterId));
    if (!monster) return;
    m_pLabelBossName->setString(monster->name.c_str());
    if (!monster->knight_info_ids.empty()) showBossImage(int(monster->knight_info_ids.front()));
}

void SeptBossBattlePage::showBossImage(int heroId) {
    CCSprite* portrait = dynamic_cast<CCSprite*>(m_pSpriteBoss->getChildByTag(kPortraitTag));
    if (!portrait) {
        portrait = CCSprite::create();
        portrait->setScaleY(kPortraitScaleY);
        const CCSize size = m_pSpriteBoss->getContentSize();
        portrait->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
        m_pSpriteBoss->addChild(portrait, -1, kPortraitTag);
    }
    CCSprite* background = childSprite(portrait, kPortraitBackgroundTag);
    const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(heroId));
    if (!hero) return;
    const std::string frameName = CardAttributeUnit::getMiddleCardBgByStar(hero->star);
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
        background->setDisplayFrame(frame);
    const CCSize own = background->getContentSize();
    background->setPosition(CCPoint(own.width * 0.5f, own.height * 0.5f));
    m_imageLoader.loadImage(hero->other1_path, portrait, true, nullptr, nullptr);
}

void SeptBossBattlePage::scheduleAttackAnimation(bool on) {
    if (m_bAttackAnimationOn == on) return;
    m_bAttackAnimationOn = on;
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    if (on)
        scheduler->scheduleSelector(schedule_selector(SeptBossBattlePage::playAttackAnimation), this,
                                    kAnimationInterval, false);
    else
        scheduler->unscheduleSelector(schedule_selector(SeptBossBattlePage::playAttackAnimation), this);
}

void SeptBossBattlePage::playAttackAnimation(float) {
    m_pTextArea->appendLine();
    CCSprite* icon = CCSprite::create();
    const std::string path = randomKnightIconPath();
    if (!path.empty()) m_imageLoader.loadImage(path, icon, true, nullptr, nullptr);
    m_pLabelAwardContribute->getParent()->addChild(icon);
    icon->setPosition(randomEdgePoint(randomEdge()));
    icon->runAction(
        CCSequence::create(CCMoveTo::create(kFlySeconds, m_pSpriteBoss->getPosition()), CCFadeOut::create(kFadeSeconds),
                           CCCallFuncN::create(this, callfuncN_selector(SeptBossBattlePage::onHitBoss)), nullptr));
}

void SeptBossBattlePage::onHitBoss(CCNode* sender) {
    hitBoss(sender, SeptBossBattleDataManager::getInstance()->getRandomDamage());
}

void SeptBossBattlePage::hitBoss(CCNode* sender, unsigned damage) {
    if (sender) sender->removeFromParentAndCleanup(true);
    m_pSpriteBoss->runAction(CCShake::create(kShakeSeconds, kShakeStrength, kShakeStrength));
    m_pTextArea->appendLine();
    CCLabelAtlasExt* number = createDamageNumberLabel(int(damage));
    if (!number) return;
    const CCPoint start = m_pSpriteBoss->getPosition() + kNumberStart;
    number->setPosition(start);
    m_pSpriteBoss->getParent()->addChild(number);
    number->runAction(
        CCSequence::create(CCMoveTo::create(kFlySeconds, start + kNumberRise), CCFadeOut::create(kFadeSeconds),
                           CCCallFuncN::create(this, callfuncN_selector(SeptBossBattlePage::removeNode)), nullptr));
}

void SeptBossBattlePage::removeNode(CCNode* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

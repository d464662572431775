#include "SeptBattleMainPage.h"

#include "RuleTextDialog.h"
#include "NotificationHandlers.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CallbackTable.h"
#include "ConfirmDialog.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptWarSenders.h"
#include "SeptBattleDataManager.h"
#include "SeptBattleRankDialog.h"
#include "SeptDataManager.h"
#include "SeptInspireDialog.h"
#include "SeptPointInfoDialog.h"
#include "SeptTexts.h"
#include "SeptWarPointConfig.h"
#include "actions/CCBlink.h"
#include "actions/CCCallFunc.h"
#include "actions/CCMoveTo.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTimerLabelTTF.h"

#include <cmath>
#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptBattleMainPage";
const char* kSheet = "ui_sept_battle.plist";
const char* kRuleDialog = "ui_ccb/sept_battle_rule_dialog.ccbi";
const int kRequestTimeout = 15;
const unsigned kScoreGainText = 920556;
const unsigned kJoinClosedText = 920589;
const unsigned kJoinConfirmText = 920590;
const unsigned kNoMembersText = 920591;
const int kJoinNotMasterCode = 10147;
const int kNotRunningCode = 10148;
const int kJoinedCode = 10149;
const int kJoinRunningCode = 10151;
const int kCitiesNotRunningCode = 10152;
const int kCollectRunningCode = 10154;
const int kMaster = 1;
const int kViceMaster = 2;
const int kFlagFrames = 6;
const float kTickerSeconds = 10.0f;
const float kPopSeconds = 1.2f;
const float kPopRise = 60.0f;
const float kFlagInterval = 0.2f;
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kRed = {255, 0, 0};
// Where a city's score gain floats up from and where its flag stands, in the 640 x 960 design.
const CCPoint kPopPositions[SeptBattleMainPage::kCities] = {CCPoint(293, 328), CCPoint(131, 488), CCPoint(484, 504),
                                                            CCPoint(133, 194), CCPoint(463, 193)};
const CCPoint kFlagPositions[SeptBattleMainPage::kCities] = {CCPoint(344, 367), CCPoint(178, 529), CCPoint(535, 530),
                                                             CCPoint(180, 225), CCPoint(513, 218)};

SeptBattleDataManager* battle() { return SeptBattleDataManager::getInstance(); }
const SeptBattleInfo* info() { return battle()->getSeptBattleInfo(); }
bool running() { return info()->getBattleFlag() == 1; }
std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void setNumber(CCLabelTTF* label, unsigned value) { label->setString(std::to_string(value).c_str()); }

bool isCity(int city) { return city >= 1 && city <= SeptBattleMainPage::kCities; }

}  // namespace

CCScene* SeptBattleMainPage::scene() { return BasePage::scene<SeptBattleMainPage>(kSceneName); }

SeptBattleMainPage::SeptBattleMainPage()
    : BasePage("SeptBattleMainPage", layoutFile(),
               {{"m_pLabelAttack", &m_pLabelAttack},
                {"m_pLabelDefence", &m_pLabelDefence},
                {"m_pLabelTimer", &m_pLabelTimer},
                {"m_pLabelCDTimer", &m_pLabelCDTimer},
                {"m_pLabelState", &m_pLabelState},
                {"m_pLabelBattleMessage", &m_pLabelBattleMessage},
                {"m_pLabelScore", &m_pLabelScore},
                {"m_pLabelRank", &m_pLabelRank},
                {"m_pLabelPopScore", &m_pLabelPopScore},
                {"m_pRankBtn", &m_pRankBtn},
                {"m_pSpriteFlag", &m_pSpriteFlag},
                {"m_pSpriteFlagFrame", &m_pSpriteFlagFrame},
                {"m_pJoinBtn", &m_pJoinBtn},
                {"m_pReceiveBtn", &m_pReceiveBtn},
                {"m_pLabelCity1", &m_pLabelCityList[0]},
                {"m_pLabelCity2", &m_pLabelCityList[1]},
                {"m_pLabelCity3", &m_pLabelCityList[2]},
                {"m_pLabelCity4", &m_pLabelCityList[3]},
                {"m_pLabelCity5", &m_pLabelCityList[4]}},
               CallbackTable<SeptBattleMainPage>({{"onClickBackBtn", &SeptBattleMainPage::onClickBackBtn},
                                                  {"onClickHelpBtn", &SeptBattleMainPage::onClickHelpBtn},
                                                  {"onClickInspireBtn", &SeptBattleMainPage::onClickInspireBtn},
                                                  {"onClickPointBtn", &SeptBattleMainPage::onClickPointBtn},
                                                  {"onClickRankBtn", &SeptBattleMainPage::onClickRankBtn},
                                                  {"onClickCollectBtn", &SeptBattleMainPage::onClickCollectBtn},
                                                  {"onClickJoinBtn", &SeptBattleMainPage::onClickJoinBtn}})) {}

SeptBattleMainPage::~SeptBattleMainPage() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(SeptBattleMainPage::animateFlag),
                                                                     this);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool SeptBattleMainPage::onLoaded() {
    m_messageStart = m_pLabelBattleMessage->getPosition();
    m_pLabelTimer->setFormat(CCTimerLabelTTF::kHoursMinutesSeconds, nullptr);
    m_pLabelCDTimer->setFormat(CCTimerLabelTTF::kMinutesSeconds, nullptr);
    m_pLabelPopScore->setVisible(true);
    return true;
}

void SeptBattleMainPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    requestRanking();
}

void SeptBattleMainPage::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    m_pLabelScore->setVisible(true);
    refresh();
}

void SeptBattleMainPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
    m_pLabelPopScore->stopAllActions();
    m_pLabelPopScore->setString("");
    m_pLabelScore->stopAllActions();
    m_pLabelScore->setScale(1.0f);
    m_pLabelScore->setColor(kWhite);
}

NotificationHandlers<SeptBattleMainPage> SeptBattleMainPage::notifications() {
    return {on<kRefreshShown>(&SeptBattleMainPage::onRefreshShown),
            on<kPointBattleInfo>(&SeptBattleMainPage::onPointBattleInfo),
            on<kPointBattleBuffs>(&SeptBattleMainPage::onPointBattleBuffs),
            on<kPointBattleRanking>(&SeptBattleMainPage::onPointBattleRanking),
            on<kPointBattleEnded>(&SeptBattleMainPage::onPointBattleEnded),
            on<kEmptyPointTaken>(&SeptBattleMainPage::onEmptyPointTaken),
            on<kPointBattleOpened>(&SeptBattleMainPage::onPointBattleOpened),
            on<kPointBattleScores>(&SeptBattleMainPage::onPointBattleScores)};
}

void SeptBattleMainPage::onRefreshShown() {
    m_pLabelPopScore->stopAllActions();
    m_pLabelPopScore->setString("");
    showLoading();
    SeptWarSenders::sendGetSeptPointBattleInfo();
}

void SeptBattleMainPage::onPointBattleInfo() { refresh(); }

void SeptBattleMainPage::onPointBattleBuffs() { refreshBuffs(); }

void SeptBattleMainPage::onPointBattleRanking() { setNumber(m_pLabelRank, battle()->getOwnRank()); }

void SeptBattleMainPage::onPointBattleEnded() { refreshRankButton(); }

void SeptBattleMainPage::onEmptyPointTaken() {
    setNumber(m_pLabelRank, battle()->getOwnRank());
    m_pLabelCDTimer->setCountdown(info()->getBattleCd());
    m_pLabelState->setString(battle()->getCurrentPointName().c_str());
    showFlag(info()->getPointIndex());
    blinkScore();
}

void SeptBattleMainPage::onPointBattleOpened() {
    m_bRankingRequested = false;
    requestRanking();
}

void SeptBattleMainPage::onPointBattleScores() { popScore(); }

void SeptBattleMainPage::refresh() {
    m_pLabelTimer->setCountdown(info()->getRemainTime());
    m_pLabelCDTimer->setCountdown(info()->getBattleCd());
    // A city without a record or a row keeps its text.
    for (int city = 1; city <= kCities; ++city) {
        const SeptBattlePointInfo* point = battle()->getPointInfo(city);
        const SeptWarPointCfg* row = point ? point->getSeptWarPointCfg() : nullptr;
        if (row)
            m_pLabelCityList[city - 1]->setString(getSeptPointStateText(point->getSeptNum(), row->base_number).c_str());
    }
    refreshBuffs();
    m_pLabelState->setString(battle()->getCurrentPointName().c_str());
    setNumber(m_pLabelScore, battle()->getOwnScore());
    setNumber(m_pLabelRank, battle()->getOwnRank());
    if (battle()->hasMessages() && running() && !m_bTickerRunning) {
        m_bTickerRunning = true;
        scrollNextMessage();
    }
    refreshRankButton();
    showFlag(info()->getPointIndex());
}

void SeptBattleMainPage::refreshBuffs() {
    m_pLabelAttack->setString(
        getSeptPointBuffText(info()->getAttBuffDisplay(), info()->getTechAttBuffDisplay()).c_str());
    m_pLabelDefence->setString(
        getSeptPointBuffText(info()->getDefBuffDisplay(), info()->getTechDefBuffDisplay()).c_str());
}

void SeptBattleMainPage::refreshRankButton() {
    const char* name = running() ? "sept_battle_current_rank_btn.png" : "sept_battle_rank_btn.png";
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!frame) return;
    m_pRankBtn->setNormalSpriteFrame(frame);
    m_pRankBtn->setSelectedSpriteFrame(frame);
}

void SeptBattleMainPage::requestRanking() {
    if (!running() || m_bRankingRequested) return;
    m_bRankingRequested = true;
    showLoading();
    SeptWarSenders::sendGetSeptPointBattleStatic(0);
}

void SeptBattleMainPage::scrollNextMessage() {
    m_pLabelBattleMessage->setString(battle()->getNextMessageText().c_str());
    const CCPoint end(-m_pLabelBattleMessage->getContentSize().width, m_pLabelBattleMessage->getPosition().y);
    m_pLabelBattleMessage->runAction(CCSequence::create(
        CCMoveTo::create(kTickerSeconds, end),
        CCCallFunc::create(this, callfunc_selector(SeptBattleMainPage::onMessageScrolled)), nullptr));
}

void SeptBattleMainPage::onMessageScrolled() {
    m_pLabelBattleMessage->setPosition(m_messageStart);
    scrollNextMessage();
}

void SeptBattleMainPage::popScore() {
    m_pLabelPopScore->setString("");
    if (!battle()->hasScoreGain()) return;
    const SeptPointScoreGain gain = battle()->takeScoreGain();
    const int city = gain.getPointIndex();
    m_pLabelPopScore->setString((text(kScoreGainText) + "+" + std::to_string(gain.getScore())).c_str());
    // A city off the map floats the gain from where the label stands.
    const CCPoint start = isCity(city) ? kPopPositions[city - 1] : m_pLabelPopScore->getPosition();
    m_pLabelPopScore->setPosition(start);
    m_pLabelPopScore->runAction(
        CCSequence::create(CCMoveTo::create(kPopSeconds, CCPoint(start.x, start.y + kPopRise)),
                           CCCallFunc::create(this, callfunc_selector(SeptBattleMainPage::onScorePopped)), nullptr));
}

void SeptBattleMainPage::onScorePopped() {
    m_pLabelPopScore->setString("");
    if (battle()->hasScoreGain()) popScore();
    blinkScore();
}

void SeptBattleMainPage::blinkScore() {
    m_pLabelScore->stopAllActions();
    m_pLabelScore->setVisible(true);
    m_pLabelScore->setColor(kRed);
    m_pLabelScore->runAction(
        CCSequence::create(CCScaleTo::create(0.5f, 1.2f), CCBlink::create(1.0f, 4), CCScaleTo::create(0.5f, 1.0f),
                           CCCallFunc::create(this, callfunc_selector(SeptBattleMainPage::onScoreBlinked)), nullptr));
}

void SeptBattleMainPage::onScoreBlinked() {
    m_pLabelScore->setColor(kWhite);
    setNumber(m_pLabelScore, battle()->getOwnScore());
}

void SeptBattleMainPage::showFlag(int city) {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    if (city == 0) {
        m_pSpriteFlag->setVisible(false);
        m_pSpriteFlagFrame->setVisible(false);
        scheduler->unscheduleSelector(schedule_selector(SeptBattleMainPage::animateFlag), this);
        return;
    }
    if (!isCity(city)) return;
    m_nFlagFrame = 1;
    m_pSpriteFlag->setVisible(true);
    m_pSpriteFlagFrame->setVisible(true);
    m_pSpriteFlag->setPosition(kFlagPositions[city - 1]);
    m_pSpriteFlagFrame->setPosition(kFlagPositions[city - 1]);
    scheduler->scheduleSelector(schedule_selector(SeptBattleMainPage::animateFlag), this, kFlagInterval, false);
}

void SeptBattleMainPage::animateFlag(float) {
    m_nFlagFrame = m_nFlagFrame >= kFlagFrames ? 1 : m_nFlagFrame + 1;
    const std::string name = "sept_battle_flag" + std::to_string(m_nFlagFrame) + ".png";
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str()))
        m_pSpriteFlag->setDisplayFrame(frame);
}

bool SeptBattleMainPage::isJoinOpen(unsigned openRemainTime) { return std::ceil(openRemainTime / 3600.0) < 3; }

void SeptBattleMainPage::onClickBackBtn(CCObject*) { Notification::post<kOpenSeptMainPage>(); }

void SeptBattleMainPage::onClickHelpBtn(CCObject*) {
    if (RuleTextDialog* rules = RuleTextDialog::createWithCCBI(kRuleDialog)) rules->CCDialog::show();
}

void SeptBattleMainPage::onClickInspireBtn(CCObject*) {
    if (!running()) return showErrorTips(kNotRunningCode);
    SeptInspireDialog* dialog = SeptInspireDialog::createWithCCBI(SeptInspireDialog::layoutFile());
    if (!dialog) return;
    dialog->initBuffList();
    dialog->show();
}

void SeptBattleMainPage::onClickPointBtn(CCObject* sender) {
    if (!running()) return showErrorTips(kCitiesNotRunningCode);
    auto* button = dynamic_cast<CCNode*>(sender);
    SeptPointInfoDialog* dialog = SeptPointInfoDialog::createWithCCBI(SeptPointInfoDialog::layoutFile());
    if (!dialog || !button) return;
    dialog->setPointIndex(button->getTag());
    dialog->show();
}

void SeptBattleMainPage::onClickRankBtn(CCObject*) {
    SeptBattleRankDialog* dialog = SeptBattleRankDialog::createWithCCBI(SeptBattleRankDialog::layoutFile());
    if (!dialog) return;
    dialog->setAllFlag(running() ? 0 : 1);
    dialog->show();
}

void SeptBattleMainPage::onClickCollectBtn(CCObject*) {
    if (running()) return showErrorTips(kCollectRunningCode);
    showLoading();
    SeptWarSenders::sendRecvSeptPointAward();
}

void SeptBattleMainPage::onClickJoinBtn(CCObject*) {
    if (info()->hasBattleFlag()) return showErrorTips(kJoinRunningCode);
    if (info()->isJoin()) return showErrorTips(kJoinedCode);
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    const int position = sept ? sept->getPosition() : 0;
    if (position != kMaster && position != kViceMaster) return showErrorTips(kJoinNotMasterCode);
    if (!isJoinOpen(info()->getOpenRemainTime())) return showMessageTips(text(kJoinClosedText).c_str());
    if (battle()->isEmpty()) return showMessageTips(text(kNoMembersText).c_str());
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, text(kJoinConfirmText).c_str(), this,
                        menu_selector(SeptBattleMainPage::onJoinConfirmed), nullptr);
}

void SeptBattleMainPage::onJoinConfirmed(CCObject*) {
    showLoading();
    SeptWarSenders::sendJoinSeptPointBattle();
}

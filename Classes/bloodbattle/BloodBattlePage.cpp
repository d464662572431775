#include "BloodBattlePage.h"

#include "BloodBattleDataManager.h"
#include "NotificationHandlers.h"
#include "BloodBattleInfo.h"
#include "BloodBattleParts.h"
#include "CallbackTable.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "BloodBattleSenders.h"
#include "UseItemDialog.h"
#include "actions/CCMoveTo.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTabMenu.h"
#include "tools/CCTabMenuItem.h"

#include <string>

using namespace engine;
using namespace BloodBattleParts;

namespace {

const char* const kSceneName = "BloodBattlePage";
const char* const kOwner = "BloodBattlePage";
const char* const kFirstFigure = "mainresource/pic/knight/77.png";
const char* const kSecondFigure = "mainresource/pic/knight/57.png";
const float kSecondFigureScale = 1.1f;
const float kSlideDistance = 320.0f;
const float kSlideTime = 0.15f;
const int kRequestTimeout = 15;

const unsigned kFirstModeText = 99966;
const unsigned kSecondModeText = 99967;
const unsigned kSecondModeLockedText = 99965;
const unsigned kItemUsedText = 26002;

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

std::string number(int value) { return std::to_string(value); }

}  // namespace

CCScene* BloodBattlePage::scene() { return BasePage::scene<BloodBattlePage>(kSceneName); }

BloodBattlePage::BloodBattlePage()
    : BasePage(kOwner, layoutFile(),
               {{"m_pSpriteAvatar1", &m_pSpriteAvatar1},
                {"m_pSpriteAvatar2", &m_pSpriteAvatar2},
                {"m_pSpriteBG", &m_pSpriteBG},
                {"m_pLabelHistoryMaxStar", &m_pLabelHistoryMaxStar},
                {"m_pLabelHistoryMaxLevel", &m_pLabelHistoryMaxLevel},
                {"m_pLabelTodayRestNum", &m_pLabelTodayRestNum},
                {"m_pLabelRank", &m_pLabelRank},
                {"m_pTabMenu", &m_pTabMenu},
                {"m_pTabBtn1", &m_pTabBtn1},
                {"m_pTabBtn2", &m_pTabBtn2},
                {"m_pRankBtn", &m_pRankBtn},
                {"m_pLabelDesc", &m_pLabelDesc}},
               CallbackTable<BloodBattlePage>({{"onClickStartBattleBtn", &BloodBattlePage::onClickStartBattleBtn},
                                               {"onClickRankBtn", &BloodBattlePage::onClickRankBtn},
                                               {"onClickHelpBtn", &BloodBattlePage::onClickHelpBtn},
                                               {"onClickTabBtn", &BloodBattlePage::onClickTabBtn}})) {}

bool BloodBattlePage::onLoaded() {
    showBackground(m_imageLoader, m_pSpriteBG);
    m_nMode = modeOfScene();
    enterMode();
    m_pTabMenu->setSelectedItem(m_nMode == kFirstMode ? m_pTabBtn1 : m_pTabBtn2);
    refreshDescription();
    return true;
}

// Forgets the record of the other mode and asks for this one's.
void BloodBattlePage::enterMode() {
    showLoading();
    BloodBattleDataManager::getInstance()->reset();
    if (m_nMode == kFirstMode)
        BloodBattleSenders::sendEnterDeadBattleUIEx();
    else
        BloodBattleSenders::sendEnterDeadBattleUI();
    m_pRankBtn->setVisible(m_nMode != kFirstMode);
}

void BloodBattlePage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    m_imageLoader.loadImage(kFirstFigure, m_pSpriteAvatar1, true, nullptr, nullptr);
    m_imageLoader.loadImage(kSecondFigure, m_pSpriteAvatar2, false, this,
                            static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&BloodBattlePage::slideInAvatars));
    m_pSpriteAvatar2->setScale(kSecondFigureScale);
}

void BloodBattlePage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

void BloodBattlePage::refreshDescription() {
    m_pLabelDesc->setString(
        QorvLanguage::getInstance()->getText(m_nMode == kFirstMode ? kFirstModeText : kSecondModeText).c_str());
}

void BloodBattlePage::refreshRecord() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    const BloodBattleInfo* run = BloodBattleDataManager::getInstance()->getBloodBattleInfo();
    if (!run) return;
    m_pLabelHistoryMaxStar->setString(number(run->getMaxStarNum()).c_str());
    m_pLabelHistoryMaxLevel->setString(number(run->getMaxLevel()).c_str());
    m_pLabelTodayRestNum->setString(number(run->getCount()).c_str());
    m_pLabelRank->setString(number(run->getTodayMaxStarNum()).c_str());
}

void BloodBattlePage::slideInAvatars(const char*, CCObject*) {
    const CCPoint first = m_pSpriteAvatar1->getPosition();
    const CCPoint second = m_pSpriteAvatar2->getPosition();
    m_pSpriteAvatar1->runAction(CCMoveTo::create(kSlideTime, CCPoint(first.x + kSlideDistance, first.y)));
    m_pSpriteAvatar2->runAction(CCMoveTo::create(kSlideTime, CCPoint(second.x - kSlideDistance, second.y)));
}

// Without attempts left the mode's brave token is offered instead.
void BloodBattlePage::onClickStartBattleBtn(CCObject*) {
    const BloodBattleInfo* run = BloodBattleDataManager::getInstance()->getBloodBattleInfo();
    if (!run) return;
    if (run->getCount() == 0) {
        if (UseItemDialog* dialog = UseItemDialog::createWithCCBI(UseItemDialog::layoutFile()))
            dialog->showWithItem(braveTokenItem(m_nMode), this, menu_selector(BloodBattlePage::useBraveToken));
        return;
    }
    if (run->isBuffLevel())
        openPage<kOpenBloodBattleBufferPage>(m_nMode);
    else
        openPage<kOpenBloodBattleMonsterPage>(m_nMode);
}

void BloodBattlePage::useBraveToken(CCObject*) {
    DataManager::Item token = DataManager::getInstance()->findItemByInfoId(braveTokenItem(m_nMode));
    if (!token) return;
    BloodBattleSenders::sendUseDeadBattleBraveToken(token->id);
    showLoading();
}

void BloodBattlePage::onClickRankBtn(CCObject*) { openRanking(); }

void BloodBattlePage::onClickHelpBtn(CCObject*) { openRules(); }

void BloodBattlePage::onClickTabBtn(CCObject* sender) {
    CCNode* tab = dynamic_cast<CCNode*>(sender);
    if (!tab) return;
    const int mode = tab->getTag();
    if (mode == kSecondMode && DataManager::getInstance()->getRoleInfo().level < kSecondModeLevel) {
        const std::string tip = number(kSecondModeLevel) + QorvLanguage::getInstance()->getText(kSecondModeLockedText);
        showMessageTips(tip.c_str());
        m_pTabMenu->setSelectedItem(m_pTabBtn1);
        return;
    }
    if (mode == m_nMode) return;
    m_nMode = mode;
    enterMode();
    refreshDescription();
}

NotificationHandlers<BloodBattlePage> BloodBattlePage::notifications() {
    return {on<kBloodBattleRecordExChanged>(&BloodBattlePage::onBloodBattleRecordExChanged),
            on<kBloodBattleRecordChanged>(&BloodBattlePage::onBloodBattleRecordChanged),
            on<kBraveTokenUsed>(&BloodBattlePage::onBraveTokenUsed)};
}

void BloodBattlePage::onBloodBattleRecordExChanged() {
    if (m_nMode == kFirstMode) refreshRecord();
}

void BloodBattlePage::onBloodBattleRecordChanged() {
    if (m_nMode != kFirstMode) refreshRecord();
}

void BloodBattlePage::onBraveTokenUsed() {
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(braveTokenItem(m_nMode));
    const std::string name = item ? item->name : "";
    showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(kItemUsedText, {name.c_str()}).c_str());
}

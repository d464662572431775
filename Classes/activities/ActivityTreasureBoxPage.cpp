#include "ActivityTreasureBoxPage.h"

#include "ActivityConfigTable.h"
#include "ActivityCountdown.h"
#include "ActivityDataManager.h"
#include "CallbackTable.h"
#include "ComPurchaseDialog.h"
#include "DataManager.h"
#include "MessageTips.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "ActivitySenders.h"
#include "ServerTime.h"
#include "TreasureBoxAwardDialog.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "particle_nodes/CCParticleSystemQuad.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCLabelTTFEx.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const char kOwner[] = "ActivityTreasureBoxPage";
const char kLayout[] = "ui_ccb/activity_treasure_box.ccbi";
const char kDialogLayout[] = "ui_ccb/treasurebox_award_dialog.ccbi";
const char kEmptyFrame[] = "activity_treasure_box_empty.png", kFullFrame[] = "activity_treasure_box_full.png";
const char kAmountMap[] = "mainresource/battle/skill_value_attack.png.mine";
const unsigned kAmountMapStart = 37, kAmountMapGlyphs = 21;
const CCPoint kAmountPosition(420, 536);
const int kTreasureBoxType = 3;
const int kGoldShortage = 4;
const unsigned kAllOpenedText = 32011;
const float kEffectSeconds = 5.0f, kBounceStep = 0.15f, kBounceWait = 1.5f;

int playerGold() {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    return role.purchased_gold + role.presented_gold;
}

int openedBoxes() {
    return int(
        ActivityDataManager::getInstance()->getActivityInfosByType(kTreasureBoxType, ActivityDataInfo::kTaken).size());
}

void setFrame(CCSprite* sprite, const char* name) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}

}  // namespace

ActivityTreasureBoxPage::ActivityTreasureBoxPage()
    : BaseActivityPage(
          kOwner, kLayout,
          {{"m_pLabelNeedGold", &m_pLabelNeedGold},
           {"m_pLabelHaveGold", &m_pLabelHaveGold},
           {"m_pLabelRestCount", &m_pLabelRestCount},
           {"m_pParticleSystem", &m_pParticleSystem},
           {"m_pGoldBtn", &m_pGoldBtn},
           {"m_pSpriteTreasureBox", &m_pSpriteTreasureBox},
           {"m_pSpriteLight", &m_pSpriteLight},
           PageMember::optional("m_pLeftTime", &m_pLeftTime),
           PageMember::optional("m_pTimerBg", &m_pTimerBg)},
          CallbackTable<ActivityTreasureBoxPage>({{"onClickGoldBtn", &ActivityTreasureBoxPage::openBox}})) {}

ActivityTreasureBoxPage::~ActivityTreasureBoxPage() { CC_SAFE_RELEASE(m_pOpenResult); }

bool ActivityTreasureBoxPage::onLoaded() {
    m_pParticleSystem->setVisible(false);
    loadBackground(kBackgroundNumber);
    m_pSpriteLight->setVisible(false);
    return true;
}

void ActivityTreasureBoxPage::onEnter() {
    BaseActivityPage::onEnter();
    refresh();
}

NotificationHandlers<ActivityTreasureBoxPage> ActivityTreasureBoxPage::notifications() {
    return {on<kActivityFinished>(&ActivityTreasureBoxPage::onOpenResult),
            on<kActivityStatesChanged>(&ActivityTreasureBoxPage::refresh),
            on<kOpenNextBox>([](ActivityTreasureBoxPage& page) { page.openBox(nullptr); })};
}

void ActivityTreasureBoxPage::refresh() {
    const ActivityCfgData* row = ActivityDataManager::getInstance()->getNextActivityCfg(kTreasureBoxType);
    const int opened = openedBoxes();
    if (!row) {
        m_pGoldBtn->setEnabled(true);
        m_nActivityId = -1;
        m_pLabelRestCount->setString(std::to_string(opened).c_str());
        return;
    }
    m_nActivityId = row->id;
    m_pLabelNeedGold->setString(std::to_string(row->value_1).c_str());
    m_pLabelHaveGold->setString(std::to_string(playerGold()).c_str());
    m_pLabelRestCount->setString((std::to_string(opened) + "/" + std::to_string(kBoxCount)).c_str());
    showRewardNumber(row->comment1);
    showLeftTime(row->end_time);
}

void ActivityTreasureBoxPage::showLeftTime(uint64_t endTime) {
    if (!m_pLeftTime) return;
    ActivityCountdown::setFormat(m_pLeftTime);
    // A box without an end time shows no countdown: the label keeps its own text.
    if (endTime == 0) {
        if (m_pTimerBg) m_pTimerBg->setVisible(false);
        return;
    }
    if (m_pTimerBg) m_pTimerBg->setVisible(true);
    const uint64_t now = ServerTime::getInstance()->getCurrentTime();
    ActivityCountdown::start(m_pLeftTime, endTime > now ? int(endTime - now) : 0);
}

void ActivityTreasureBoxPage::showRewardNumber(const std::string& text) {
    if (m_pAmountLabel) m_pAmountLabel->removeFromParentAndCleanup(true);
    m_pAmountLabel = CCLabelAtlasExt::create(text.c_str(), kAmountMap, kAmountMapStart, kAmountMapGlyphs);
    if (!m_pAmountLabel) return;
    m_pAmountLabel->setAnchorPoint(CCPoint(0, 0.5f));
    m_pAmountLabel->setPosition(kAmountPosition);
    // On the page, not beside it in the hub's content area: the amount leaves with the page when
    // the player picks another entry.
    getRootNode()->addChild(m_pAmountLabel);
}

void ActivityTreasureBoxPage::openBox(CCObject*) {
    if (m_nActivityId == -1) {
        showMessageTips(QorvLanguage::getInstance()->getText(kAllOpenedText).c_str());
        return;
    }
    const ActivityCfgData* row = ActivityConfigTable::getInstance()->getActivityCfg(m_nActivityId);
    if (!row) return;
    if (playerGold() < row->value_1) {
        if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(kGoldShortage)) shortage->show();
        return;
    }
    m_pSpriteLight->setVisible(false);
    setFrame(m_pSpriteTreasureBox, kEmptyFrame);
    m_nGoldBeforeOpening = playerGold();
    ActivitySenders::sendFinishActivity(uint32_t(m_nActivityId));
    m_pGoldBtn->setEnabled(false);
}

void ActivityTreasureBoxPage::onOpenResult(CCInteger* ret, CCDictionary* result) {
    if (ret && ret->getValue() != 0) {
        m_pGoldBtn->setEnabled(true);
        return;
    }
    playOpenEffect();
    CC_SAFE_RETAIN(result);
    CC_SAFE_RELEASE(m_pOpenResult);
    m_pOpenResult = result;
}

void ActivityTreasureBoxPage::playOpenEffect() {
    m_pParticleSystem->setVisible(true);
    m_pParticleSystem->resetSystem();
    runAction(CCSequence::create(CCDelayTime::create(kEffectSeconds),
                                 CCCallFunc::create(this, callfunc_selector(ActivityTreasureBoxPage::onEffectFinished)),
                                 nullptr));
}

void ActivityTreasureBoxPage::onEffectFinished() {
    setFrame(m_pSpriteTreasureBox, kFullFrame);
    m_pSpriteLight->setVisible(true);
    playBoxBounce();
}

void ActivityTreasureBoxPage::playBoxBounce() {
    m_pSpriteLight->setVisible(true);
    m_pSpriteTreasureBox->setScale(0.5f);
    m_pSpriteTreasureBox->runAction(CCSequence::create(
        CCScaleTo::create(kBounceStep, 1.0f), CCScaleTo::create(kBounceStep, 1.5f),
        CCScaleTo::create(kBounceStep, 1.0f), CCScaleTo::create(kBounceStep, 1.3f),
        CCScaleTo::create(kBounceStep, 1.0f), CCDelayTime::create(kBounceWait),
        CCCallFunc::create(this, callfunc_selector(ActivityTreasureBoxPage::showAwardDialog)), nullptr));
}

void ActivityTreasureBoxPage::showAwardDialog() {
    m_pGoldBtn->setEnabled(true);
    CCInteger* gold = m_pOpenResult ? dynamic_cast<CCInteger*>(m_pOpenResult->objectForKey("gold")) : nullptr;
    if (TreasureBoxAwardDialog* dialog = TreasureBoxAwardDialog::createWithCCBI(kDialogLayout))
        dialog->showResult(gold ? gold->getValue() : 0, playerGold() - m_nGoldBeforeOpening, kBoxCount - openedBoxes());
    refresh();
}

#include "GuardGodnessPage.h"

#include "CCBReader/CCBAnimationManager.h"
#include "NotificationHandlers.h"
#include "CallbackTable.h"
#include "CardAttributeUnit.h"
#include "ChildSprite.h"
#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "GuardGodnessBattleInfo.h"
#include "GuardGodnessConfig.h"
#include "GuardGodnessDataManager.h"
#include "GuardGodnessRuleDialog.h"
#include "ItemInfo.h"
#include "KnightInfo.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "GuardGodnessSenders.h"
#include "actions/CCCallFunc.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCTimerLabelTTF.h"

#include <cstdio>
#include <cstring>

using namespace engine;

namespace {

const char* kOwner = "GuardGodnessPage";
const char* kSheet = "ui_guard_godness.plist";
const char* kBackground = "mainresource/openanimation/background_3.png";
const char* kBossPicture = "mainresource/guard_godness/4.png";
const char* kMoneyIcon = "mainresource/icon/beCurrent/2.png";
const int kRequestTimeout = 15;
const int kGoldShortage = 4;
const int kGuardsADay = 5;
const int kDefaultPrice = 50;
const int kIconTag = 1001;
const int kIconBackgroundTag = 1000;
const int kMoneyStar = 3;
const int kSmallItemType = 8;
const float kSmallScale = 0.8f;
const float kEntranceSeconds = 0.75f;
const float kEntranceDistance = 350.0f;
const unsigned kGuardCountText = 45056;
const unsigned kGuardDayText = 45057;
const unsigned kDescText = 45058;
const unsigned kItemAwardText = 45059;
const unsigned kComesText = 45067;
const unsigned kDoubleAwardText = 45068;
const unsigned kChaseKillText = 45069;
const unsigned kMoneyText = 10052;

enum Phase { kCooldown = 1, kBoss = 2, kMonster = 3, kFree = 4 };

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

// The first occurrence of the marker gives way to the value.
void replaceFirst(std::string& text, const char* marker, const std::string& value) {
    const size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, std::strlen(marker), value);
}

const GuardGodnessCfg* stageRow(int configId) {
    return GuardGodnessConfig::getInstance()->getGuardGodnessCfg(configId);
}

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

}  // namespace

std::string getGuardGodnessTimelineName(int phase) {
    if (phase == kCooldown || phase == kFree) return "free";
    return phase == kMonster ? "monster" : "boss";
}

std::string getGuardGodnessDialogFrame(int phase) {
    if (phase == kCooldown || phase == kFree) return "guard_godness_dialog1.png";
    return phase == kMonster ? "guard_godness_dialog4.png" : "guard_godness_dialog3.png";
}

std::string getGuardGodnessPicture(int phase) {
    if (phase == kCooldown || phase == kFree) return "mainresource/guard_godness/2.png";
    return phase == kMonster ? "mainresource/guard_godness/1.png" : "mainresource/guard_godness/3.png";
}

int getGuardGodnessNum(int configId) {
    const GuardGodnessCfg* row = stageRow(configId);
    return row ? row->num : 0;
}

int getGuardGodnessDays(int configId) {
    const GuardGodnessCfg* row = stageRow(configId);
    return row ? row->days : 0;
}

std::string getGuardCountText(int done) {
    std::string line = text(kGuardCountText);
    replaceFirst(line, "#1#", std::to_string(kGuardsADay - done));
    return line;
}

std::string getGuardDayText(int done, int days) {
    std::string line = text(kGuardDayText);
    replaceFirst(line, "#1#", std::to_string(done));
    replaceFirst(line, "#2#", std::to_string(kGuardsADay));
    replaceFirst(line, "#3#", std::to_string(days));
    return line;
}

std::string getGuardGodnessDescText(const std::string& name) {
    std::string line = text(kDescText);
    replaceFirst(line, "#1#", CCHtmlTTF::escapeText(name));
    return line;
}

std::string getGuardItemAwardText() { return text(kItemAwardText); }

std::string getMoneyAwardText(int money) { return std::to_string(money) + text(kMoneyText); }

const GameItemCfg* getItemCfgOfItem(int itemId) {
    DataManager::Item item = DataManager::getInstance()->findItemById(uint32_t(itemId));
    return item ? item->cfg : nullptr;
}

const CardCfg* getCardCfgOfCard(int cardId, int cardType) {
    DataManager* data = DataManager::getInstance();
    if (cardType == 0) {
        const KnightInfo* knight = data->findKnightById(uint32_t(cardId));
        return knight ? knight->cfg : nullptr;
    }
    const EquipmentInfo* equipment = data->findEquipmentById(uint32_t(cardId));
    return equipment ? equipment->cfg : nullptr;
}

int guardGodnessPrice(int rowPrice, bool hasRow) { return hasRow ? rowPrice : kDefaultPrice; }

GuardGodnessPage::GuardGodnessPage()
    : BaseActivityPage(
          kOwner, layoutFile(),
          {{"m_pSpriteBeauty", &m_pSpriteBeauty},
           {"m_pSpriteBeautyBubble", &m_pSpriteBeautyBubble},
           {"m_pSpriteBeautyDialog", &m_pSpriteBeautyDialog},
           {"m_pSpriteBoss", &m_pSpriteBoss},
           {"m_pSpriteBossBubble", &m_pSpriteBossBubble},
           {"m_pSpriteBossDialog", &m_pSpriteBossDialog},
           {"m_pNextLevelBtn", &m_pNextLevelBtn},
           {"m_pGuardBtn", &m_pGuardBtn},
           {"m_pGuardBossBtn", &m_pGuardBossBtn},
           {"m_pSpriteAwardCell1", &m_pSpriteAwardCell1},
           {"m_pSpriteAwardCell2", &m_pSpriteAwardCell2},
           {"m_pLabelAwardName1", &m_pLabelAwardName1},
           {"m_pLabelAwardName2", &m_pLabelAwardName2},
           {"m_pSpriteAvatar", &m_pSpriteAvatar},
           {"m_pLabelDesc", &m_pLabelDesc},
           {"m_pLabelCoolDownTime", &m_pLabelCoolDownTime},
           {"m_pTimeNode", &m_pTimeNode},
           {"m_pLabelGuardCount", &m_pLabelGuardCount},
           {"m_pLabelGuardDay", &m_pLabelGuardDay},
           {"m_pSpriteQuestMark", &m_pSpriteQuestMark},
           {"m_pSpriteGuardFinish", &m_pSpriteGuardFinish},
           {"m_pLabelName", &m_pLabelName},
           {"m_pDoubleAwardBtn", &m_pDoubleAwardBtn},
           {"m_pChaseKillBtn", &m_pChaseKillBtn}},
          CallbackTable<GuardGodnessPage>({{"onClickHelpBtn", &GuardGodnessPage::onClickHelpBtn},
                                           {"onClickNextLevelBtn", &GuardGodnessPage::onClickNextLevelBtn},
                                           {"onClickGuardBtn", &GuardGodnessPage::onClickGuardBtn},
                                           {"onClickGuardBossBtn", &GuardGodnessPage::onClickGuardBossBtn},
                                           {"onClickDoubleAwardBtn", &GuardGodnessPage::onClickDoubleAwardBtn},
                                           {"onClickChaseKillBtn", &GuardGodnessPage::onClickChaseKillBtn}})) {}

GuardGodnessPage::~GuardGodnessPage() {
    CC_SAFE_RELEASE(m_pAnimationManager);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

CCNode* GuardGodnessPage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, &m_pAnimationManager);
}

bool GuardGodnessPage::onLoaded() {
    if (!m_pAnimationManager) {
        CCLogError("%s: %s has no animation manager", kOwner, layoutFile());
        return false;
    }
    m_imageLoader.loadImage(kBackground, m_pSpriteBG, true, this,
                            static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&GuardGodnessPage::onBackgroundLoaded));
    for (CCSprite* holder : {m_pSpriteAvatar, m_pSpriteAwardCell1, m_pSpriteAwardCell2}) prepareIconHolder(holder);
    GuardGodnessSenders::sendEnterGGBattleUI();
    showLoading();
    m_bossHomePosition = m_pSpriteBoss->getPosition();
    return true;
}

void GuardGodnessPage::onBackgroundLoaded(const char*, CCObject*) {
    if (m_bInfoReceived) hideLoading();
    m_bBackgroundLoaded = true;
}

void GuardGodnessPage::onEnter() {
    BasePage::onEnter();
    if (!m_bNeedsRefresh) return;
    refresh();
    m_bNeedsRefresh = false;
}

void GuardGodnessPage::onExit() { BasePage::onExit(); }

NotificationHandlers<GuardGodnessPage> GuardGodnessPage::notifications() {
    return {on<kGuardGoddessInfo>(&GuardGodnessPage::onGuardGoddessInfo)};
}

void GuardGodnessPage::onGuardGoddessInfo(GuardGodnessBattleInfo* stage) {
    m_bInfoReceived = true;
    if (m_bBackgroundLoaded) hideLoading();
    if (!m_bNeedsRefresh) show(stage);
}

void GuardGodnessPage::refresh() { show(GuardGodnessDataManager::getInstance()->getBattleInfo()); }

void GuardGodnessPage::show(GuardGodnessBattleInfo* info) {
    if (!info) return;
    const int phase = info->getState();
    showPhase(phase, info->getEndFlag(), info->getBossFlag());
    if (info->getCd() != 0) {
        m_pLabelCoolDownTime->setCountdown(info->getCd());
        m_pLabelCoolDownTime->setFinishCallback(this, callfuncN_selector(GuardGodnessPage::onCooldownFinished));
    }
    const int num = getGuardGodnessNum(info->getInfoId());
    const int done = info->getBattleFlag() ? num : num - 1;
    m_pLabelGuardCount->setString(getGuardCountText(done).c_str());
    m_pLabelGuardDay->setString(getGuardDayText(done, getGuardGodnessDays(info->getInfoId())).c_str());
    showAwards(*info);
    showOpponent(*info);
}

void GuardGodnessPage::showPhase(int phase, bool end, bool boss) {
    m_pAnimationManager->runAnimationsForSequenceNamed(getGuardGodnessTimelineName(phase).c_str());
    m_imageLoader.loadImage(getGuardGodnessPicture(phase), m_pSpriteBeauty, true, nullptr, nullptr);
    if (CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(getGuardGodnessDialogFrame(phase).c_str()))
        m_pSpriteBeautyDialog->setDisplayFrame(frame);
    m_pDoubleAwardBtn->setVisible(false);
    m_pChaseKillBtn->setVisible(false);
    m_pSpriteGuardFinish->setVisible(false);
    if (phase == kCooldown || phase == kFree) {
        m_pSpriteBeauty->setPosition(CCPoint(159, 300));
        m_pSpriteBeautyBubble->setPosition(CCPoint(268, 547));
        m_pSpriteBeautyBubble->setScaleX(-0.9f);
        m_pSpriteBeautyBubble->setScaleY(0.8f);
        if (phase == kCooldown) {
            m_pNextLevelBtn->setVisible(false);
            m_pTimeNode->setVisible(true);
        } else if (end) {
            m_pSpriteGuardFinish->setVisible(true);
            m_pLabelGuardCount->setVisible(false);
            m_pNextLevelBtn->setVisible(false);
            m_pChaseKillBtn->setVisible(!boss);
            m_pTimeNode->setVisible(false);
        } else {
            m_pLabelGuardCount->setVisible(true);
            m_pNextLevelBtn->setVisible(true);
            m_pTimeNode->setVisible(false);
        }
    } else if (phase == kMonster) {
        m_pSpriteBeauty->setPosition(CCPoint(159, 300));
        m_pSpriteBeautyBubble->setPosition(CCPoint(262, 492));
        m_pSpriteBeautyBubble->setScaleX(-0.6f);
        m_pSpriteBeautyBubble->setScaleY(0.6f);
    } else {
        m_pSpriteBossBubble->setVisible(false);
        m_pDoubleAwardBtn->setVisible(true);
        m_imageLoader.loadImage(kBossPicture, m_pSpriteBoss, true, nullptr, nullptr);
        m_pSpriteBeauty->setPosition(CCPoint(159, 253));
        m_pSpriteBeautyBubble->setPosition(CCPoint(247, 408));
        m_pSpriteBeautyBubble->setScaleX(-0.9f);
        m_pSpriteBeautyBubble->setScaleY(0.8f);
        m_pSpriteBoss->setPosition(m_bossHomePosition);
        playBossEntrance();
    }
    m_pSpriteBeautyDialog->setPosition(m_pSpriteBeautyBubble->getPosition());
}

void GuardGodnessPage::playBossEntrance() {
    const CCPoint target = m_pSpriteBoss->getPosition() + CCPoint(-kEntranceDistance, 0);
    m_pSpriteBoss->runAction(
        CCSequence::create(CCMoveTo::create(kEntranceSeconds, target),
                           CCCallFunc::create(this, callfunc_selector(GuardGodnessPage::onBossArrived)), nullptr));
}

void GuardGodnessPage::onBossArrived() { m_pSpriteBossBubble->setVisible(true); }

void GuardGodnessPage::onCooldownFinished(CCNode*) {
    m_pTimeNode->setVisible(false);
    m_pGuardBtn->setVisible(true);
    GuardGodnessDataManager::getInstance()->clearCooldown();
    refresh();
}

void GuardGodnessPage::showAwards(const GuardGodnessBattleInfo& stage) {
    showIcon(m_pSpriteAwardCell1, kMoneyIcon, kMoneyStar, false);
    m_pLabelAwardName1->setString(getMoneyAwardText(stage.getAwardMoney()).c_str());
    m_pLabelAwardName2->setString(getGuardItemAwardText().c_str());
    m_pSpriteQuestMark->setVisible(true);
    if (stage.getItemId() != 0)
        if (const GameItemCfg* item = getItemCfgOfItem(stage.getItemId())) {
            showIcon(m_pSpriteAwardCell2, item->icon_path, kMoneyStar, item->type == kSmallItemType);
            char line[160];
            if (stage.getItemSize() != 0)
                std::snprintf(line, sizeof line, "%s*%d", item->name.c_str(), stage.getItemSize());
            else
                std::snprintf(line, sizeof line, "%s", item->name.c_str());
            m_pLabelAwardName2->setString(line);
            m_pSpriteQuestMark->setVisible(false);
        }
    if (stage.getCardId() != 0)
        if (const CardCfg* card = getCardCfgOfCard(stage.getCardId(), stage.getCardType())) {
            showIcon(m_pSpriteAwardCell2, card->icon_path, card->star, false);
            m_pLabelAwardName2->setString(card->name.c_str());
            m_pSpriteQuestMark->setVisible(false);
        }
}

void GuardGodnessPage::showOpponent(GuardGodnessBattleInfo& stage) {
    m_pLabelDesc->setString(getGuardGodnessDescText(stage.getName()).c_str());
    m_pLabelName->setString((stage.getName() + text(kComesText)).c_str());
    const int heroId = stage.getKnightInfo()->getKnightInfoId();
    if (heroId == 0) return;
    if (const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(heroId)))
        showIcon(m_pSpriteAvatar, hero->icon_path, hero->star, false);
}

void GuardGodnessPage::prepareIconHolder(CCSprite* holder) {
    CCSprite* icon = childSpriteOf(holder, kIconTag, true);
    childSpriteOf(icon, kIconBackgroundTag, false);
}

void GuardGodnessPage::showIcon(CCSprite* holder, const std::string& picture, int star, bool small) {
    CCSprite* icon = childSpriteOf(holder, kIconTag, true);
    icon->setScale(1.0f);
    CCSprite* background = childSpriteOf(icon, kIconBackgroundTag, false);
    const std::string frameName = CardAttributeUnit::getSmallCardBgByStar(star);
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
        background->setDisplayFrame(frame);
    const CCSize own = background->getContentSize();
    background->setPosition(CCPoint(own.width * 0.5f, own.height * 0.5f));
    m_imageLoader.loadImage(picture, icon, true, nullptr, nullptr);
    if (small) icon->setScale(kSmallScale);
}

void GuardGodnessPage::onClickHelpBtn(CCObject*) {
    if (GuardGodnessRuleDialog* dialog =
            GuardGodnessRuleDialog::createWithCCBI(GuardGodnessRuleDialog::guardGodnessLayout()))
        dialog->showGuardGodnessRules();
}

void GuardGodnessPage::onClickNextLevelBtn(CCObject*) {
    const GuardGodnessBattleInfo* info = GuardGodnessDataManager::getInstance()->getBattleInfo();
    if (!info) return;
    GuardGodnessSenders::sendGetGGBattleNext(uint32_t(info->getInfoId()));
    showLoading();
}

void GuardGodnessPage::guard(uint32_t isDouble) {
    const GuardGodnessBattleInfo* info = GuardGodnessDataManager::getInstance()->getBattleInfo();
    if (!info) return;
    GuardGodnessSenders::sendSetGGBattleMonster(uint32_t(info->getInfoId()), isDouble);
    showLoading();
    m_bNeedsRefresh = true;
}

void GuardGodnessPage::onClickGuardBtn(CCObject*) { guard(0); }

void GuardGodnessPage::onClickGuardBossBtn(CCObject*) { guard(0); }

bool GuardGodnessPage::enoughGold(int price) {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    if (role.purchased_gold + role.presented_gold >= price) return true;
    if (ComPurchaseDialog* dialog = ComPurchaseDialog::create(kGoldShortage)) dialog->show();
    return false;
}

void GuardGodnessPage::onClickDoubleAwardBtn(CCObject*) {
    const GuardGodnessBattleInfo* info = GuardGodnessDataManager::getInstance()->getBattleInfo();
    const GuardGodnessCfg* row = info ? stageRow(info->getInfoId()) : nullptr;
    const int price = guardGodnessPrice(row ? row->double_award_gold : 0, row != nullptr);
    if (!enoughGold(price)) return;
    std::string question = text(kDoubleAwardText);
    replaceFirst(question, "#1#", std::to_string(price));
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, question.c_str(), this,
                        menu_selector(GuardGodnessPage::onConfirmDoubleAward), nullptr);
}

void GuardGodnessPage::onConfirmDoubleAward(CCObject*) { guard(1); }

void GuardGodnessPage::onClickChaseKillBtn(CCObject*) {
    const GuardGodnessBattleInfo* info = GuardGodnessDataManager::getInstance()->getBattleInfo();
    const GuardGodnessCfg* row = info ? stageRow(info->getInfoId()) : nullptr;
    const int price = guardGodnessPrice(row ? row->call_need_gold : 0, row != nullptr);
    if (!enoughGold(price)) return;
    std::string question = text(kChaseKillText);
    replaceFirst(question, "#1#", std::to_string(price));
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, question.c_str(), this,
                        menu_selector(GuardGodnessPage::onConfirmChaseKill), nullptr);
}

void GuardGodnessPage::onConfirmChaseKill(CCObject*) {
    const GuardGodnessBattleInfo* info = GuardGodnessDataManager::getInstance()->getBattleInfo();
    if (info) GuardGodnessSenders::sendCallGGBattleBoss(uint32_t(info->getInfoId()));
}

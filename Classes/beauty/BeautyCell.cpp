#include "BeautyCell.h"

#include "CallbackTable.h"
#include <string>

#include "AudioManager.h"
#include "BeautyConfigTable.h"
#include "BeautyDataManager.h"
#include "BeautyTexts.h"
#include "BuyItemPage.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "HeldItems.h"
#include "GameServices.h"
#include "IGuideSteps.h"
#include "LoadingPage.h"
#include "ItemInfo.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "BeautySenders.h"
#include "RoleSenders.h"
#include "TipsNum.h"
#include "TipsNumLoader.h"
#include "UseItemDialog.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "particle_nodes/CCParticleSystemQuad.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCShake.h"

using namespace engine;

namespace {

const char* const kBadgeLayout = "ui_ccb/tipsnum.ccbi";
const int kBadgeZOrder = 1000;
const CCPoint kPlaysBadgePlace(173, 114);
const CCPoint kLoveBadgePlace(523, 114);
const unsigned kAlternativeLoveText = 920436;
const int kGuidePlayFlowers = 4;
const int kGuidePlayCandles = 5;
const int kGuideLevelup = 7;
const int kGuideOpen = 69;
const int kGuideGroup = 14;
const int kMaxStar = 10;
const int kMaxLevelError = 10088;
const int kMaxStarError = 10087;
const int kLevelTooLowError = 10089;
const int kRoleLevelTooLowError = 10078;
const float kPlayShakeTime = 2.0f;
const float kLevelupEffectTime = 10.0f;
const int kLoveExtraItem = 3007;
const int kExtraPlaysItem = 3008;
const float kRequestTimeout = 15.0f;

int currentGuideId() {
    IGuideSteps* guide = GameServices::guide();
    return guide ? guide->getCurrentGuideId() : -1;
}

void openBuyDialog(int itemCfgId) {
    if (const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(itemCfgId))
        BuyItemPage::showWithItem(item, 1, -1);
}

void openUseItemDialog(int itemCfgId, CCObject* target, SEL_MenuHandler onUse) {
    if (UseItemDialog* dialog = UseItemDialog::createWithCCBI(UseItemDialog::layoutFile()))
        dialog->showWithItem(itemCfgId, target, onUse);
}

void waitForReply() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

std::string countOf(int held, int needed) { return std::to_string(held) + "/" + std::to_string(needed); }

int levelupCost(const BeautyInfo& beauty) {
    const BeautyCfg* row = beauty.getBeautyCfg();
    return getBeautyLevelValue(row->init_exp, int(beauty.getLevel()), row->exp_growth, int(beauty.getStar()));
}

}  // namespace

BeautyCell::BeautyCell()
    : LayoutOwner("BeautyCell",
                  {{"m_pLabelFlower", &m_pLabelFlower},
                   {"m_pLabelCandle", &m_pLabelCandle},
                   {"m_pSpriteBeauty", &m_pSpriteBeauty},
                   {"m_pSpriteClothes", &m_pSpriteClothes},
                   {"m_pSpriteClothes1", &m_pSpriteClothes1},
                   {"m_pOpenNode", &m_pOpenNode},
                   {"m_pLockNode", &m_pLockNode},
                   {"m_pLabelCondition1", &m_pLabelCondition1},
                   {"m_pLabelCondition2", &m_pLabelCondition2},
                   {"m_pSpriteTitle", &m_pSpriteTitle},
                   {"m_pLabelPos1", &m_pLabelPos1},
                   {"m_pLabelPos2", &m_pLabelPos2},
                   {"m_pBeautyNode", &m_pBeautyNode},
                   {"m_pParticleSystem", &m_pParticleSystem},
                   {"m_pLevelupBtn", &m_pLevelupBtn}},
                  {{"onClickPlayBtn", &BeautyCell::onClickPlayBtn},
                   {"onClickLevelupBtn", &BeautyCell::onClickLevelupBtn},
                   {"onClickLoveBtn", &BeautyCell::onClickLoveBtn},
                   {"onClickOpenBtn", &BeautyCell::onClickOpenBtn}}) {}

BeautyCell::~BeautyCell() {
    CC_SAFE_RELEASE(m_pPlaysBadge);
    CC_SAFE_RELEASE(m_pLoveBadge);
}

void BeautyCell::onEnter() {
    CCTableViewItem::onEnter();
    m_notifications.start();
}

void BeautyCell::onExit() {
    m_notifications.stop();
    CCTableViewItem::onExit();
}

void BeautyCell::makeBadges() {
    if (m_pPlaysBadge) return;
    const CCPoint places[] = {kPlaysBadgePlace, kLoveBadgePlace};
    TipsNum** badges[] = {&m_pPlaysBadge, &m_pLoveBadge};
    for (int i = 0; i < 2; ++i) {
        CCNode* node = createNodeFromCCBI(kBadgeLayout, nullptr, nullptr, "TipsNum", TipsNumLoader::loader());
        TipsNum* badge = dynamic_cast<TipsNum*>(node);
        if (!badge) badge = TipsNum::create();
        badge->setPosition(places[i]);
        badge->setVisible(true);
        m_pOpenNode->addChild(badge, kBadgeZOrder);
        badge->retain();
        *badges[i] = badge;
    }
    m_pLoveBadge->setNumber(10);
}

void BeautyCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    makeBadges();
    m_pLevelupBtn->setEnabled(true);
    m_pParticleSystem->setVisible(false);
    const int nameId = int(index) + 1;
    if (BeautyInfo* beauty = BeautyDataManager::getInstance()->findBeautyByNameId(nameId)) {
        showOpenBeauty(beauty);
        return;
    }
    m_nameId = nameId;
    showLockedBeauty(BeautyConfigTable::getInstance()->getBeautyCfgByNameAndStar(nameId, 0));
}

BeautyInfo* BeautyCell::currentBeauty() const {
    return m_open ? BeautyDataManager::getInstance()->findBeautyByNameId(m_nameId) : nullptr;
}

void BeautyCell::showOpenBeauty(BeautyInfo* beauty) {
    const BeautyCfg* row = beauty->getBeautyCfg();
    m_open = true;
    m_nameId = row ? row->name_id : m_nameId;
    m_pOpenNode->setVisible(true);
    m_pLockNode->setVisible(false);
    m_pLevelupBtn->setEnabled(true);
    const std::string title = "beauty_name_" + std::to_string(m_nameId) + ".png";
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(title.c_str()))
        m_pSpriteTitle->setDisplayFrame(frame);
    showPictures(row);
    refreshItemCounts(DataManager::getInstance()->heldItems());
    refreshBadges();
}

void BeautyCell::showLockedBeauty(BeautyCfg* row) {
    m_open = false;
    m_pOpenNode->setVisible(false);
    m_pLockNode->setVisible(true);
    m_pLockedRow = row;
    if (!row) return;
    m_nameId = row->name_id;
    m_pLabelCondition1->setString(getBeautyUnlockLevelText(row->unlock_level).c_str());
    m_pLabelCondition2->setString(getBeautyOpenConditionText(row->condition_type, row->condition_value,
                                                             row->condition_type2, row->condition_value2)
                                      .c_str());
    const std::string title = "beauty_name_" + std::to_string(m_nameId) + ".png";
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(title.c_str()))
        m_pSpriteTitle->setDisplayFrame(frame);
    showPictures(row);
}

void BeautyCell::showPictures(const BeautyCfg* row) {
    if (!row) return;
    m_imageLoader.loadImage(row->hierarchy1, m_pSpriteBeauty, false, nullptr, nullptr);
    m_pSpriteClothes1->setVisible(false);
    CCSprite* layers[] = {m_pSpriteClothes, m_pSpriteClothes1};
    const std::string* paths[] = {&row->hierarchy2, &row->hierarchy3};
    const CCPoint offsets[] = {CCPoint(float(row->offset_x2), float(row->offset_y2)),
                               CCPoint(float(row->offset_x3), float(row->offset_y3))};
    for (int i = 0; i < 2; ++i) {
        layers[i]->setVisible(!paths[i]->empty());
        if (paths[i]->empty()) continue;
        m_imageLoader.loadImage(*paths[i], layers[i], false, nullptr, nullptr);
        layers[i]->setPosition(offsets[i] + m_pSpriteBeauty->getPosition());
    }
}

void BeautyCell::refreshItemCounts(const HeldItems& items) {
    const BeautyInfo* beauty = currentBeauty();
    if (!beauty || !beauty->getBeautyCfg()) return;
    m_pLabelFlower->setString(countOf(items.count(kFlowerItem), levelupCost(*beauty)).c_str());
    m_pLabelCandle->setString(countOf(items.count(kCandleItem), beauty->getBeautyCfg()->candle_cost).c_str());
}

int BeautyCell::playsLeft() {
    const RoleCfg* role = DataManager::getInstance()->getRoleInfo().role_cfg;
    BeautyDataManager* beauties = BeautyDataManager::getInstance();
    const int allowed = (role ? role->max_play_times : 0) + beauties->getBeautyCount() + beauties->getNiceNum();
    return allowed - beauties->getPlayNum();
}

bool BeautyCell::canLove(const BeautyInfo* beauty) {
    const BeautyCfg* row = beauty ? beauty->getBeautyCfg() : nullptr;
    return row && beauty->getLoveNum() < 1 && int(beauty->getStar()) < kMaxStar &&
           int(beauty->getLevel()) >= row->max_level;
}

void BeautyCell::refreshBadges() {
    if (!m_pPlaysBadge) return;
    const int plays = playsLeft();
    m_pPlaysBadge->setNumber(plays);
    m_pPlaysBadge->setVisible(plays > 0);
    const bool love = canLove(currentBeauty());
    m_pLoveBadge->setNumber(1);
    m_pLoveBadge->setVisible(love);
}

NotificationHandlers<BeautyCell> BeautyCell::notifications() {
    return {on<kRoleChanged>(&BeautyCell::refreshBadges),
            on<kBeautyNiceUsed>(&BeautyCell::refreshBadges),
            on<kItemsChanged>([](BeautyCell& cell, HeldItems* items) {
                LoadingPage::getInstance()->hide();
                if (items) cell.refreshItemCounts(*items);
            }),
            on<kBeautyPlayed>([](BeautyCell& cell) {
                LoadingPage::getInstance()->hide();
                cell.refreshItemCounts(DataManager::getInstance()->heldItems());
                cell.refreshBadges();
                if (cell.m_open && cell.getParent()) cell.playEffect();
            }),
            on<kBeautyOpened>([](BeautyCell& cell, CCInteger* nameId) { cell.showOpened(nameId, false); }),
            on<kBeautyLevelledUp>([](BeautyCell& cell, CCInteger* nameId) { cell.showOpened(nameId, true); }),
            on<kBeautyLoved>([](BeautyCell& cell) {
                cell.loveReaction();
                cell.refreshBadges();
            }),
            on<kBeautyShownAgain>([](BeautyCell& cell) { cell.m_pBeautyNode->setVisible(true); })};
}

void BeautyCell::showOpened(CCInteger* nameId, bool levelledUp) {
    if (!nameId || nameId->getValue() != m_nameId) return;
    if (BeautyInfo* beauty = BeautyDataManager::getInstance()->findBeautyByNameId(m_nameId)) showOpenBeauty(beauty);
    if (levelledUp) levelupEffect();
    refreshBadges();
}

void BeautyCell::playBeautySound() {
    if (!isBeautyAlternativeEdition()) AudioManager::getInstance()->playMusic(getRandomBeautyPlaySound());
}

void BeautyCell::playEffect() {
    m_pBeautyNode->runAction(CCShake::create(kPlayShakeTime, 5, 5));
    playBeautySound();
}

void BeautyCell::levelupEffect() {
    playBeautySound();
    m_pParticleSystem->resetSystem();
    m_pParticleSystem->setVisible(true);
    runAction(CCSequence::create(CCDelayTime::create(kLevelupEffectTime),
                                 CCCallFunc::create(this, callfunc_selector(BeautyCell::endLevelupEffect)), nullptr));
}

void BeautyCell::endLevelupEffect() {
    m_pLevelupBtn->setEnabled(true);
    m_pParticleSystem->setVisible(false);
}

void BeautyCell::loveReaction() {
    if (isBeautyAlternativeEdition()) {
        showMessageTips(QorvLanguage::getInstance()->getText(kAlternativeLoveText).c_str());
        m_pBeautyNode->setVisible(true);
        return;
    }
    AudioManager::getInstance()->playMusic(getBeautyLoveSound());
    m_pBeautyNode->setVisible(false);
}

void BeautyCell::onClickPlayBtn(CCObject*) {
    const int guide = currentGuideId();
    if (guide == kGuidePlayFlowers || guide == kGuidePlayCandles) {
        const bool flowers = guide == kGuidePlayFlowers;
        showMessageTips(getBeautyItemRewardText(flowers ? kFlowerItem : kCandleItem, flowers ? 50 : 10).c_str());
        playEffect();
        Notification::post<kGuideProgress>();
        return;
    }
    const BeautyInfo* beauty = currentBeauty();
    if (!beauty) return;
    if (playsLeft() > 0) {
        BeautySenders::sendPlayBeauty(beauty->getId());
        return;
    }
    openUseItemDialog(kExtraPlaysItem, this, menu_selector(BeautyCell::useExtraPlaysItem));
}

void BeautyCell::useExtraPlaysItem(CCObject*) {
    DataManager::Item item = DataManager::getInstance()->findItemByInfoId(kExtraPlaysItem);
    if (!item) return;
    BeautySenders::sendUseBeautyNice(item->id);
    waitForReply();
}

void BeautyCell::onClickLevelupBtn(CCObject*) {
    if (currentGuideId() == kGuideLevelup) {
        m_pLevelupBtn->setEnabled(false);
        Notification::post<kGuideProgress>();
        levelupEffect();
        return;
    }
    const BeautyInfo* beauty = currentBeauty();
    if (!beauty || !beauty->getBeautyCfg()) return;
    if (int(beauty->getLevel()) >= beauty->getBeautyCfg()->max_level) {
        showErrorTips(kMaxLevelError);
        return;
    }
    DataManager::Item flowers = DataManager::getInstance()->findItemByInfoId(kFlowerItem);
    if (flowers && flowers->stack_size >= levelupCost(*beauty)) {
        BeautySenders::sendLevelupBeauty(beauty->getId(), flowers->id);
        return;
    }
    openBuyDialog(kFlowerItem);
}

void BeautyCell::onClickLoveBtn(CCObject*) {
    const BeautyInfo* beauty = currentBeauty();
    if (!beauty || !beauty->getBeautyCfg()) return;
    if (int(beauty->getStar()) >= kMaxStar) {
        showErrorTips(kMaxStarError);
        return;
    }
    if (int(beauty->getLevel()) < beauty->getBeautyCfg()->max_level) {
        showErrorTips(kLevelTooLowError);
        return;
    }
    DataManager::Item candles = DataManager::getInstance()->findItemByInfoId(kCandleItem);
    if (!candles || candles->stack_size < beauty->getBeautyCfg()->candle_cost) {
        openBuyDialog(kCandleItem);
        return;
    }
    if (beauty->getLoveNum() > 0) {
        openUseItemDialog(kLoveExtraItem, this, menu_selector(BeautyCell::useLoveExtraItem));
        return;
    }
    BeautySenders::sendLoveBeauty(beauty->getId(), candles->id, 0);
}

void BeautyCell::useLoveExtraItem(CCObject*) {
    const BeautyInfo* beauty = currentBeauty();
    DataManager* items = DataManager::getInstance();
    DataManager::Item candles = items->findItemByInfoId(kCandleItem);
    DataManager::Item extra = items->findItemByInfoId(kLoveExtraItem);
    if (!beauty || !candles || !extra) return;
    BeautySenders::sendLoveBeauty(beauty->getId(), candles->id, extra->id);
    waitForReply();
}

void BeautyCell::onClickOpenBtn(CCObject*) {
    if (!m_pLockedRow) return;
    if (DataManager::getInstance()->getRoleInfo().level < m_pLockedRow->unlock_level) {
        showErrorTips(kRoleLevelTooLowError);
        return;
    }
    BeautySenders::sendOpenBeauty(uint32_t(m_pLockedRow->id), 1);
    const int guide = currentGuideId();
    if (guide == kGuideOpen) RoleSenders::sendGuide(guide, kGuideGroup);
}

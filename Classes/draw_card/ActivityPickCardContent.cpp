#include "ActivityPickCardContent.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include <string>

#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "DrawCardCfg.h"
#include "DrawCardInfo.h"
#include "DrawCardModel.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "MiddleCardUnit.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RechargeDialog.h"
#include "RechargeGiftFlag.h"
#include "SceneManager.h"
#include "TaskModel.h"
#include "SenderWrapper.h"
#include "brel.pb.h"
#include "CCBReader/CCBAnimationManager.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCFloat.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCRevolvingDoorNode.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kSceneName = "ActivityPickCardContent";
const char* const kLayout = "ui_ccb/activity_pickcard_detail_page.ccbi";
const char* const kCardLayout = "ui_ccb/middle_card_unit.ccbi";
const int kBagFull = 10001;
const int kGoldShortage = 4;
const unsigned kLeftText = 26035;
const unsigned kUnlimitedText = 26030;
const unsigned kMoneyShortText = 14002;
const float kTurnSpeed = 0.01f;
const unsigned kTurningFrom = 4;

std::string words(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

int integerAt(CCDictionary* entry, const char* key) {
    CCInteger* value = dynamic_cast<CCInteger*>(entry->objectForKey(key));
    return value ? value->getValue() : 0;
}

}  // namespace

CCScene* ActivityPickCardContent::scene() { return BasePage::scene<ActivityPickCardContent>(kSceneName); }

ActivityPickCardContent::ActivityPickCardContent()
    : BasePage(kSceneName, kLayout,
               {{"m_pTitle", &m_pTitle},
                {"m_pDesc", &m_pDesc},
                {"m_pCardList", &m_pCardList},
                {"m_pPriceNode1", &m_pPriceNode1},
                {"m_pPriceNode2", &m_pPriceNode2},
                {"m_pPickCardBtn1", &m_pPickCardBtn1},
                {"m_pPickCardBtn2", &m_pPickCardBtn2},
                PageMember::optional("m_pFlagRechargeGift", &m_pFlagRechargeGift)},
               CallbackTable<ActivityPickCardContent>(
                   {{"onRechargeClicked", &ActivityPickCardContent::onRechargeClicked},
                    {"onBackClicked", &ActivityPickCardContent::onBackClicked},
                    {"onPickCard1Clicked", &ActivityPickCardContent::onPickCard1Clicked},
                    {"onPickCard2Clicked", &ActivityPickCardContent::onPickCard2Clicked}})) {}

ActivityPickCardContent::~ActivityPickCardContent() {
    CC_SAFE_RELEASE(m_pPendingAwards);
    CC_SAFE_RELEASE(m_pButtonAnimation);
}

bool ActivityPickCardContent::onLoaded() {
    m_pCardList->setTouchEnabled(false);
    m_pCardList->setSpeed(kTurnSpeed);
    if (CCNode* buttons = getRootNode()->getChildByTag(1))
        if (auto* animation = dynamic_cast<CCBAnimationManager*>(buttons->getUserObject())) {
            animation->retain();
            m_pButtonAnimation = animation;
        }
    if (DrawCardInfo* info = dynamic_cast<DrawCardInfo*>(SceneManager::getInstance()->getSceneParam1())) setInfo(info);
    if (CCFloat* offset = dynamic_cast<CCFloat*>(SceneManager::getInstance()->getSceneParam2()))
        m_listOffset = offset->getValue();
    showRechargeGiftFlag(m_pFlagRechargeGift);
    return true;
}

void ActivityPickCardContent::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    showNextAward();
}

void ActivityPickCardContent::onExit() {
    m_notifications.stop();
    BasePage::onExit();
}

NotificationHandlers<ActivityPickCardContent> ActivityPickCardContent::notifications() {
    return {on<kCardDrawn>(&ActivityPickCardContent::onCardDrawn),
            on<kCardDrawStatusesApplied>(&ActivityPickCardContent::onCardDrawStatusesApplied)};
}

void ActivityPickCardContent::onCardDrawn(engine::CCInteger* first, engine::CCDictionary* second) {
    LoadingPage::getInstance()->hide();
    onDrawResult(first, second);
}

void ActivityPickCardContent::onCardDrawStatusesApplied() {
    m_pInfo = DrawCardModel::getInstance()->findInfoById(m_drawInfoId);
    setInfo(m_pInfo);
}

std::string ActivityPickCardContent::leftCountText(int count) {
    if (count == -2) return words(kLeftText) + "0";
    if (count == -1) return words(kLeftText) + words(kUnlimitedText);
    return words(kLeftText) + std::to_string(count);
}

void ActivityPickCardContent::setInfo(DrawCardInfo* info) {
    if (!info || !info->cfg) return;
    const DrawCardCfg& cfg = *info->cfg;
    m_pInfo = info;
    m_drawInfoId = int(cfg.drawInfoId);
    m_pTitle->setString(cfg.title1.c_str());
    m_pPickCardBtn1->setUserObject(CCInteger::create(m_drawInfoId));
    m_pPickCardBtn2->setUserObject(CCInteger::create(m_drawInfoId));
    m_pDesc->setString(cfg.comment.c_str());
    static const char* const kTimelines[] = {"one", "ten", "normal"};
    if (m_pButtonAnimation && cfg.drawMethod >= 1 && cfg.drawMethod <= 3)
        m_pButtonAnimation->runAnimationsForSequenceNamed(kTimelines[cfg.drawMethod - 1]);
    showPrice(m_pPriceNode1, cfg.priceType1, cfg.price1, info->singleLeftCount);
    showPrice(m_pPriceNode2, cfg.priceType2, cfg.price2, info->continuousLeftCount);
    showPreview();
}

void ActivityPickCardContent::showPrice(CCNode* node, unsigned currency, unsigned price, int leftCount) {
    const char* frameName = currency == 2 ? "icon_money.png" : currency == 1 ? "icon_gold.png" : nullptr;
    CCSpriteFrame* frame =
        frameName ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName) : nullptr;
    if (CCSprite* icon = dynamic_cast<CCSprite*>(node->getChildByTag(1)); icon && frame) icon->setDisplayFrame(frame);
    if (CCLabelTTF* amount = dynamic_cast<CCLabelTTF*>(node->getChildByTag(2)))
        amount->setString(std::to_string(price).c_str());
    if (CCLabelTTF* left = dynamic_cast<CCLabelTTF*>(node->getChildByTag(3)))
        left->setString(leftCountText(leftCount).c_str());
}

void ActivityPickCardContent::showPreview() {
    CCArray* cards = CCArray::create();
    ConfigDataManager* config = ConfigDataManager::getInstance();
    for (const DrawCardInfo::ShowCard& shown : m_pInfo->showCards) {
        const CardCfg* row = shown.cardType != 0
                                 ? static_cast<const CardCfg*>(config->getEquipmentCfg(unsigned(shown.cfgId)))
                                 : static_cast<const CardCfg*>(config->getHeroCfg(unsigned(shown.cfgId)));
        if (!row) continue;
        CCNode* node = createNodeFromCCBI(kCardLayout, this, nullptr, "MiddleCardUnit", MiddleCardUnitLoader::loader());
        if (MiddleCardUnit* unit = dynamic_cast<MiddleCardUnit*>(node)) {
            unit->setCard(row, &m_imageLoader);
            cards->addObject(unit);
        }
    }
    m_pCardList->setItems(cards);
    if (m_pInfo->showCards.size() < kTurningFrom) {
        m_pCardList->centreEvenItems();
        return;
    }
    m_pCardList->setSpeed(kTurnSpeed);
    m_pCardList->startRolling();
}

unsigned ActivityPickCardContent::getPendingAwardCount() const {
    return m_pPendingAwards ? m_pPendingAwards->count() : 0;
}

// The checks in the order the player meets them: draws left, room for the cards, the price.
void ActivityPickCardContent::pickCard(int drawType) {
    m_pInfo = DrawCardModel::getInstance()->findInfoById(m_drawInfoId);
    if (!m_pInfo || !m_pInfo->cfg) return;
    const bool single = drawType == 1;
    const int left = single ? m_pInfo->singleLeftCount : m_pInfo->continuousLeftCount;
    if (left == 0 || left == -2) {
        const unsigned text = left == 0 ? (single ? 26032 : 26034) : (single ? 26031 : 26033);
        showMessageTips(words(text).c_str());
        return;
    }
    DataManager* store = DataManager::getInstance();
    const bool room =
        single ? !store->isCardBagFull() : int(store->getCardCount()) + 10 <= store->getRoleInfo().max_card_size;
    if (!room) {
        showErrorTips(kBagFull);
        return;
    }
    const DrawCardCfg& cfg = *m_pInfo->cfg;
    const unsigned currency = single ? cfg.priceType1 : cfg.priceType2;
    const int price = int(single ? cfg.price1 : cfg.price2);
    const RoleInfo& role = store->getRoleInfo();
    if (currency == 2 && role.unsafe_money + role.safe_money < price) {
        showMessageTips(words(kMoneyShortText).c_str());
        return;
    }
    if (currency == 1 && role.purchased_gold + role.presented_gold < price) {
        if (ComPurchaseDialog* dialog = ComPurchaseDialog::create(kGoldShortage)) dialog->show();
        return;
    }
    LoadingPage::getInstance()->show(15);
    brel::C2S_DrawCard request;
    request.set_draw_info_id(uint32_t(m_drawInfoId));
    request.set_draw_type(uint32_t(drawType));
    SenderWrapper::getInstance()->send(request);
}

void ActivityPickCardContent::onDrawResult(CCObject* code, CCObject* result) {
    CCInteger* ret = dynamic_cast<CCInteger*>(code);
    CCDictionary* draw = dynamic_cast<CCDictionary*>(result);
    if (!ret || ret->getValue() != 0 || !draw) return;
    CC_SAFE_RELEASE_NULL(m_pPendingAwards);
    m_pPendingAwards = dynamic_cast<CCArray*>(draw->objectForKey("awards"));
    CC_SAFE_RETAIN(m_pPendingAwards);
    showNextAward();
}

// Awards one at a time in the award scene, which comes back here when it closes; an award without a
// picture (an item, a card whose row has none) is passed over, and one the client cannot name ends
// the showing until the page is entered again.
void ActivityPickCardContent::showNextAward() {
    while (m_pPendingAwards && m_pPendingAwards->count() > 0) {
        CCDictionary* entry = dynamic_cast<CCDictionary*>(m_pPendingAwards->objectAtIndex(0));
        const TaskModel::AwardData* award = TaskModel::createAwardData(entry);
        const bool shown = award && !award->picture.empty();
        const int cardType = shown ? integerAt(entry, "card_type") : 0;
        const int cardId = shown ? integerAt(entry, "card_id") : 0;
        const int itemId = shown ? integerAt(entry, "item_id") : 0;
        m_pPendingAwards->removeObjectAtIndex(0);
        if (!award) return;
        if (!shown) continue;
        GameServices::ui().showAwardScene(cardType, cardId, itemId);
        return;
    }
    CC_SAFE_RELEASE_NULL(m_pPendingAwards);
}

void ActivityPickCardContent::onRechargeClicked(CCObject*) { RechargeDialog::showDialog(); }

void ActivityPickCardContent::onBackClicked(CCObject*) {
    Notification::post<kOpenCardDrawPage>(nullptr, nullptr, CCFloat::create(m_listOffset));
}

void ActivityPickCardContent::onPickCard1Clicked(CCObject*) { pickCard(1); }

void ActivityPickCardContent::onPickCard2Clicked(CCObject*) { pickCard(2); }

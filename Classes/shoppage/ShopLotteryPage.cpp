#include "ShopLotteryPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "ActivityCountdown.h"
#include "NotificationIds.h"

#include <cstdio>
#include <string>

#include "ComPurchaseDialog.h"
#include "DataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "IGuideSteps.h"
#include "MessageTips.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "RewardSenders.h"
#include "RoleSenders.h"
#include "ServerTime.h"
#include "ShopItemTableViewCell.h"
#include "ShopNodeHelpers.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/shop_lottery.ccbi";
const int kGuideDrawStep = 18;
const unsigned kFreeDrawsText = 26009;
const int kMaxCardSizeCode = 10001;
const int kGoldShortage = 4;
const int kPulseTag = 1;
// Children of a slot.
const int kCountdownTag = 3;
const int kCoolingTag = 4;
const int kFreeTag = 6;
const int kStatusZeroTag = 8;
const int kHintTag = 9;

bool isGuideDrawStep() {
    IGuideSteps* guide = GameServices::guide();
    return guide && guide->getCurrentGuideId() == kGuideDrawStep;
}
uint32_t playerGold() {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    return uint32_t(role.purchased_gold + role.presented_gold);
}
bool succeeded(CCObject* ret) {
    auto* value = dynamic_cast<CCInteger*>(ret);
    return value && value->getValue() == 0;
}
void setShown(CCNode* node, bool shown) {
    if (node) node->setVisible(shown);
}
void openGoldShortage() {
    if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(kGoldShortage)) shortage->show();
}

}  // namespace

constexpr uint32_t ShopLotteryPage::kPrices[];

ShopLotteryPage* ShopLotteryPage::create() {
    ShopLotteryPage* panel = new ShopLotteryPage;
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

ShopLotteryPage::~ShopLotteryPage() {
    CC_SAFE_RELEASE(m_pRoot);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_shop.plist");
}

bool ShopLotteryPage::init() {
    if (!CCNode::init()) return false;
    m_pRoot = createNodeFromCCBI(kLayout, this);
    if (!m_pRoot) {
        CCLogError("ShopLotteryPage: %s did not load", kLayout);
        return false;
    }
    m_pRoot->retain();
    const CCSize size = m_pRoot->getContentSize();
    setContentSize(size);
    const CCPoint anchor = m_pRoot->getAnchorPoint();
    m_pRoot->setPosition(CCPoint(anchor.x * size.width, anchor.y * size.height));
    addChild(m_pRoot);
    refresh();
    return true;
}

void ShopLotteryPage::onEnter() {
    CCNode::onEnter();
    m_notifications.start();
    showRequestLoading();
    RewardSenders::sendLoginReward();
}

void ShopLotteryPage::onExit() {
    CCNode::onExit();
    m_notifications.stop();
}

ShopLotteryPage::ShopLotteryPage()
    : LayoutOwner("ShopLotteryPage", {},
                  {{"onClickLottery", &ShopLotteryPage::onClickLottery},
                   {"onClickBackToGame", &ShopLotteryPage::onClickBackToGame}}) {}

CCNode* ShopLotteryPage::getSlot(int k) const { return m_pRoot ? m_pRoot->getChildByTag(k) : nullptr; }

NotificationHandlers<ShopLotteryPage> ShopLotteryPage::notifications() {
    return {on<kLoginRewarded>(&ShopLotteryPage::onLoginRewarded), on<kLoginDrawn>(&ShopLotteryPage::onLoginDrawn)};
}

void ShopLotteryPage::onLoginRewarded(engine::CCInteger* first, engine::CCDictionary* second) {
    hideRequestLoading();
    onLoginRewardResult(first, second);
}

void ShopLotteryPage::onLoginDrawn(engine::CCInteger* first, engine::CCDictionary* second) {
    hideRequestLoading();
    onLoginRewardBranchResult(first, second);
}

void ShopLotteryPage::onLoginRewardResult(CCObject* ret, CCDictionary* reward) {
    if (!succeeded(ret)) return;
    if (reward) {
        auto* times = dynamic_cast<CCArray*>(reward->objectForKey("times"));
        if (!times) return;
        const uint32_t now = ServerTime::getInstance()->getCurrentTime();
        for (unsigned i = 0; i < unsigned(kSlotCount) && i < times->count(); ++i)
            if (auto* time = dynamic_cast<CCString*>(times->objectAtIndex(i))) {
                const uint32_t moment = time->uintValue();
                m_cooldowns[i] = now < moment ? moment - now : 0;
            }
        auto* statuses = dynamic_cast<CCArray*>(reward->objectForKey("statuses"));
        if (!statuses) return;
        for (unsigned i = 0; i < unsigned(kSlotCount) && i < statuses->count(); ++i)
            if (auto* status = dynamic_cast<CCInteger*>(statuses->objectAtIndex(i))) m_statuses[i] = status->getValue();
        auto* timer = dynamic_cast<CCInteger*>(reward->objectForKey("timer"));
        m_timer = timer ? uint32_t(timer->getValue()) : 0;
    }
    refresh();
}

void ShopLotteryPage::onLoginRewardBranchResult(CCObject* ret, CCDictionary* award) {
    if (!succeeded(ret)) return;
    if (award) {
        auto value = [award](const char* key) {
            auto* number = dynamic_cast<CCInteger*>(award->objectForKey(key));
            return number ? number->getValue() : 0;
        };
        GameServices::ui().showAwardScene(value("card_type"), value("card_id"), value("item_id"));
    }
    RewardSenders::sendLoginReward();
}

uint32_t ShopLotteryPage::effectiveCooldown(int k) const {
    if (k == 1 && isGuideDrawStep()) return 0;
    return m_cooldowns[k - 1];
}

void ShopLotteryPage::refresh() {
    for (int k = 1; k <= kSlotCount; ++k) refreshSlot(k);
}

void ShopLotteryPage::refreshSlot(int k) {
    CCNode* slot = getSlot(k);
    if (!slot) return;
    const uint32_t cooldown = effectiveCooldown(k);
    auto* countdown = dynamic_cast<CCTimerLabelTTF*>(slot->getChildByTag(kCountdownTag));
    if (countdown) {
        ActivityCountdown::setFormat(countdown);
        countdown->setCountdown(int(cooldown));
        countdown->setVisible(cooldown != 0);
        if (cooldown != 0) {
            countdown->setUserObject(CCInteger::create(k));
            countdown->setFinishCallback(this, callfuncN_selector(ShopLotteryPage::onTimerFinished));
        }
    }
    CCNode* free = slot->getChildByTag(kFreeTag);
    setShown(free, cooldown == 0);
    if (cooldown == 0 && k == 1)
        if (auto* label = dynamic_cast<CCLabelTTF*>(free)) {
            char count[32];
            std::snprintf(count, sizeof count, "%u/5", m_timer);
            label->setString(QorvLanguage::getInstance()->getTextWithStrings(kFreeDrawsText, {count}).c_str());
        }
    setShown(slot->getChildByTag(kCoolingTag), cooldown != 0);
    setShown(slot->getChildByTag(kStatusZeroTag), m_statuses[k - 1] == 0);
    CCNode* hint = slot->getChildByTag(kHintTag);
    if (!hint) return;
    if (playerGold() < kPrices[k - 1]) {
        hint->stopAllActions();
        hint->setVisible(false);
        return;
    }
    hint->setVisible(true);
    hint->setScale(0.6f);
    if (hint->getActionByTag(kPulseTag)) return;
    CCAction* pulse = CCRepeatForever::create(
        CCSequence::create(CCScaleTo::create(0.6f, 0.9f), CCScaleTo::create(0.6f, 0.6f), nullptr));
    pulse->setTag(kPulseTag);
    hint->runAction(pulse);
}

void ShopLotteryPage::onClickLottery(CCObject* sender) {
    auto* button = dynamic_cast<CCMenuItem*>(sender);
    if (!button) return;
    const int k = button->getTag();
    if (k < 1 || k > kSlotCount) return;
    if (k == 1 && isGuideDrawStep()) {
        RoleSenders::sendGuide(kGuideDrawStep, 0);
        button->setEnabled(false);
        return;
    }
    if (DataManager::getInstance()->isCardBagFull()) {
        showErrorTips(kMaxCardSizeCode);
        return;
    }
    if (k == 1 && m_timer == 0) {
        draw(k, true);
        return;
    }
    draw(k, m_cooldowns[k - 1] != 0);
}

void ShopLotteryPage::draw(int k, bool paid) {
    if (paid && playerGold() < kPrices[k - 1]) {
        openGoldShortage();
        return;
    }
    showRequestLoading();
    RewardSenders::sendLoginRewardBranch(uint32_t(k), paid ? 1 : 0);
}

void ShopLotteryPage::onTimerFinished(CCNode* timer) {
    auto* slot = timer ? dynamic_cast<CCInteger*>(timer->getUserObject()) : nullptr;
    if (!slot || slot->getValue() < 1 || slot->getValue() > kSlotCount) return;
    showRequestLoading();
    RewardSenders::sendLoginReward();
}

void ShopLotteryPage::onClickBackToGame(CCObject*) { Payloads::post<kOpenHomePage>(); }

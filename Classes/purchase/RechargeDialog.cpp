#include "RechargeDialog.h"

#include <string>

#include "ActivityConfigTable.h"
#include "ActivityDataManager.h"
#include "CardAttributeUnit.h"
#include "ChargeRuleDialog.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "IRechargePlatform.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RechargeItemCell.h"
#include "ActivitySenders.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewExt.h"

using namespace engine;

namespace {

const unsigned kPaidText = 10062;
const unsigned kPayFailedText = 10063;
const int kPaymentPlatform = 1;
const int kSecondStorePlatform = 611;
const int kClaimable = 2;
const int kTaken = 3;
const int kFirstChargeType = 1;
const int kAwardSlots = 3;
const CCSize kCellSize(550, 136);
const int kLoadingSeconds = 15;

// The child of that tag, made as an empty sprite at the parent's centre when missing.
CCSprite* childSprite(CCNode* parent) {
    if (auto* sprite = dynamic_cast<CCSprite*>(parent->getChildByTag(1))) return sprite;
    CCSprite* sprite = CCSprite::create();
    const CCSize size = parent->getContentSize();
    sprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    parent->addChild(sprite, -1, 1);
    return sprite;
}

}  // namespace

void RechargeDialog::setPlatform(IRechargePlatform* platform) { IRechargePlatform::install(platform); }

IRechargePlatform* RechargeDialog::platform() { return IRechargePlatform::installed(); }

RechargeDialog::RechargeDialog()
    : LayoutOwner("RechargeDialog",
                  {{"rechargeList", &m_pRechargeList},
                   {"m_pAwardsNode", &m_pAwardsNode},
                   {"m_pCloseBtn", &m_pCloseBtn},
                   {"m_pGetAwardBtn", &m_pGetAwardBtn},
                   {"m_pGetAward", &m_pGetAward}},
                  {{"onClickIntroduceBtn", &RechargeDialog::onClickIntroduceBtn},
                   {"onClickRecevieFirstChargeBtn", &RechargeDialog::onClickRecevieFirstChargeBtn},
                   {"onClickViewVIP", &RechargeDialog::onClickViewVIP}}),
      m_pImageLoader(new CCAsynImageLoader),
      m_notifications(
          *this,
          {on<kActivityFinished>(&RechargeDialog::onFirstChargeClaimed),
           on<kPlatformPayCompleted>(&RechargeDialog::onPaid), on<kPlatformPayResult>(&RechargeDialog::onPayFailed),
           on<kOrderProcessed>(&RechargeDialog::setupDialog)},
          SubscriptionStart::kStopped) {
    setOpenActionEnabled(true);
}

RechargeDialog::~RechargeDialog() {
    CC_SAFE_RELEASE(m_pOffers);
    CC_SAFE_RELEASE(m_pImageLoader);
    CCCustomUtils* utils = CCCustomUtils::sharedCustomUtils();
    utils->removeSpriteFramesFromFileLater("ui_effects.plist");
    utils->removeSpriteFramesFromFileLater("ui_charge.plist");
}

RechargeDialog* RechargeDialog::showDialog() {
    RechargeDialog* dialog = createWithCCBI(layoutFile());
    if (dialog) dialog->setupDialog();
    return dialog;
}

void RechargeDialog::setupRechargeList() {
    if (!m_pOffers) {
        int store = 1;
        if (platform() && platform()->getPlatformType() == kPaymentPlatform &&
            platform()->getPlatformId() == kSecondStorePlatform)
            store = 2;
        m_pOffers = ConfigDataManager::getInstance()->getRechargeCfgsByAppId(store);
        m_pOffers->retain();
    }
    m_pRechargeList->m_pExtDelegate = this;
    m_pRechargeList->m_uRowCount = m_pOffers->count();
    m_pRechargeList->m_tCellSize = kCellSize;
    m_pRechargeList->reloadData();
}

void RechargeDialog::setupDialog() {
    setupRechargeList();
    show();
    m_pCloseBtn->setTarget(this, menu_selector(RechargeDialog::onClickCloseBtn));
    m_pGetAwardBtn->setTarget(this, menu_selector(RechargeDialog::onClickRecevieFirstChargeBtn));
    m_pRechargeList->setTouchPriority(getTouchPriority());
    setupAwards();
    m_pGetAward->setEnabled(ActivityDataManager::getInstance()->getActivityState(kFirstChargeActivity) == kClaimable);
}

void RechargeDialog::setupAwards() {
    CCNode* awards = m_pAwardsNode;
    const std::vector<ActivityCfgData*> firstCharge =
        ActivityConfigTable::getInstance()->getActivityCfgsByType(kFirstChargeType);
    const ActivityCfgData* activity = firstCharge.empty() ? nullptr : firstCharge.front();
    const bool taken = ActivityDataManager::getInstance()->getActivityState(kFirstChargeActivity) == kTaken;
    for (int i = 0; i < kAwardSlots; ++i) {
        CCNode* slot = awards->getChildByTag(i + 1);
        if (!slot) continue;
        const ActivityAwardInfo* award =
            activity && size_t(i) < activity->awards.size() ? activity->awards[size_t(i)] : nullptr;
        if (auto* caption = dynamic_cast<CCLabelTTF*>(slot->getChildByTag(2)))
            caption->setString(award && award->summary != "0" ? award->summary.c_str() : "");
        auto* holder = dynamic_cast<CCSprite*>(slot->getChildByTag(1));
        if (holder && award && award->icon_index != "0") {
            CCSprite* icon = childSprite(holder);
            m_pImageLoader->loadImage(award->icon, icon, true, nullptr, nullptr);
            CCSprite* frame = childSprite(icon);
            frame->initWithSpriteFrameName(CardAttributeUnit::getSmallCardBgByStar(3).c_str());
            const CCSize size = frame->getContentSize();
            frame->setPosition(CCPoint(size.width / 2, size.height / 2));
        }
        if (CCNode* notTaken = slot->getChildByTag(3)) notTaken->setVisible(!taken);
    }
}

void RechargeDialog::onEnter() {
    CCTableViewDialog::onEnter();
    m_notifications.start();
}

void RechargeDialog::onExit() {
    CCTableViewDialog::onExit();
    m_notifications.stop();
}

CCTableViewItem* RechargeDialog::createTableViewItem(CCTableViewExt*, unsigned int) {
    RechargeItemCell* cell = RechargeItemCell::createWithCCBI(RechargeItemCell::layoutFile());
    if (!cell) return nullptr;
    cell->setRechargeList(m_pOffers);
    cell->setTouchPriority(getTouchPriority());
    return cell;
}

void RechargeDialog::onFirstChargeClaimed(CCInteger* result, CCDictionary* award) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    auto* id = award ? dynamic_cast<CCInteger*>(award->objectForKey("activity_info_id")) : nullptr;
    if (!result || result->getValue() != 0 || !id) return;
    const ActivityCfgData* activity = ActivityConfigTable::getInstance()->getActivityCfg(id->getValue());
    if (!activity) return;
    ConfirmDialog::show(ConfirmDialog::kModeOk, activity->comment2.c_str(), nullptr, nullptr, nullptr);
    setupDialog();
}

void RechargeDialog::onPaid() { showMessageTips(QorvLanguage::getInstance()->getText(kPaidText).c_str()); }

void RechargeDialog::onPayFailed(CCString*, CCObject* result) {
    const std::string code = platform() ? platform()->getParam(result, "errcode") : std::string();
    showMessageTips(code.empty() ? QorvLanguage::getInstance()->getText(kPayFailedText).c_str() : code.c_str());
}

void RechargeDialog::onClickIntroduceBtn(CCObject*) {
    if (ChargeRuleDialog* rules = ChargeRuleDialog::createWithCCBI(ChargeRuleDialog::layoutFile())) addChild(rules);
}

void RechargeDialog::onClickRecevieFirstChargeBtn(CCObject* sender) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
    ActivitySenders::sendFinishActivity(kFirstChargeActivity);
    if (auto* button = dynamic_cast<CCMenuItem*>(sender)) button->setEnabled(false);
}

void RechargeDialog::onClickViewVIP(CCObject*) { Notification::post<kOpenVipPage>(); }

void RechargeDialog::onClickCloseBtn(CCObject*) { close(); }

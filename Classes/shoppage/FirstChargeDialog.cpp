#include "FirstChargeDialog.h"

#include <string>
#include <vector>

#include "CallbackTable.h"
#include "ActivityConfigTable.h"
#include "CardAttributeUnit.h"
#include "ChildSprite.h"
#include "ConfigDataManager.h"
#include "DropInfoData.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "ItemTipDialog.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "RechargeDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCCustomUtils.h"
#include "touch_dispatcher/CCTouch.h"

using namespace engine;

namespace {

const char* const kPicture = "mainresource/first_charge/beauty.png";
const int kFirstChargeType = 1;
const int kRewardCount = 4;
const int kDropAward = 4;
const int kIconTag = 1001;
const int kFrameTag = 1000;
const int kHeroDrop = 17;
const int kEquipmentDrop = 18;
const int kItemDrop = 19;

const ActivityAwardInfo* rewardOf(int i) {
    const std::vector<ActivityCfgData*> rows =
        ActivityConfigTable::getInstance()->getActivityCfgsByType(kFirstChargeType);
    if (rows.empty() || i < 0 || size_t(i) >= rows.front()->awards.size()) return nullptr;
    return rows.front()->awards[size_t(i)];
}

bool shown(const ActivityAwardInfo* reward) { return reward && reward->summary != "0"; }

}  // namespace

static_assert(FirstChargeDialog::kCellCount == 5, "the table binds five cells");

FirstChargeDialog::FirstChargeDialog()
    : LayoutOwner(
          "FirstChargeDialog",
          {PageMember::optional("m_pCell1", &m_pCellList[0]), PageMember::optional("m_pCell2", &m_pCellList[1]),
           PageMember::optional("m_pCell3", &m_pCellList[2]), PageMember::optional("m_pCell4", &m_pCellList[3]),
           PageMember::optional("m_pCell5", &m_pCellList[4]), PageMember::optional("m_pLabelCell1", &m_pLabelList[0]),
           PageMember::optional("m_pLabelCell2", &m_pLabelList[1]),
           PageMember::optional("m_pLabelCell3", &m_pLabelList[2]),
           PageMember::optional("m_pLabelCell4", &m_pLabelList[3]),
           PageMember::optional("m_pLabelCell5", &m_pLabelList[4])},
          {{"onClickGotoChargeBtn", &FirstChargeDialog::onClickGotoChargeBtn},
           {"onClickCloseBtn", &FirstChargeDialog::onClickCloseBtn},
           {"onClickViewVIP", &FirstChargeDialog::onClickViewVIP}}) {
    m_pImageLoader = new CCAsynImageLoader;
}

FirstChargeDialog* FirstChargeDialog::open() {
    FirstChargeDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog || !dialog->setupDialog()) return nullptr;
    dialog->show();
    return dialog;
}

FirstChargeDialog::~FirstChargeDialog() {
    CC_SAFE_RELEASE(m_pImageLoader);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_charge.plist");
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_effect2.plist");
}

bool FirstChargeDialog::setupDialog() {
    setTouchMode(kCCTouchesOneByOne);
    if (m_pCellList[0]) m_pImageLoader->loadImage(kPicture, m_pCellList[0], true, nullptr, nullptr);
    if (ActivityConfigTable::getInstance()->getActivityCfgsByType(kFirstChargeType).empty()) return true;
    for (int i = 0; i < kRewardCount; ++i) {
        const ActivityAwardInfo* reward = rewardOf(i);
        CCSprite* cell = m_pCellList[i + 1];
        CCLabelTTF* label = m_pLabelList[i + 1];
        if (shown(reward)) {
            if (label) label->setString(reward->summary.c_str());
            if (cell) setAwardIcon(reward->icon, cell);
        } else {
            if (label) label->setString("");
            if (cell) cell->cleanup();
        }
    }
    return true;
}

void FirstChargeDialog::setAwardIcon(const std::string& iconPath, CCSprite* reward) {
    CCSprite* icon = childSpriteOf(reward, kIconTag, true);
    CCSprite* frame = childSpriteOf(icon, kFrameTag, false);
    frame->initWithSpriteFrameName(CardAttributeUnit::getSmallCardBgByStar(3).c_str());
    const CCSize size = frame->getContentSize();
    frame->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_pImageLoader->loadImage(iconPath, icon, true, nullptr, nullptr);
}

bool FirstChargeDialog::ccTouchBegan(CCTouch* touch, CCEvent*) {
    m_nTouchedReward = -1;
    if (!m_pCellList[1] || !m_pCellList[1]->getParent()) return false;
    const CCPoint point = m_pCellList[1]->getParent()->convertToNodeSpace(touch->getLocation());
    for (int k = 1; k <= kRewardCount; ++k) {
        if (m_pCellList[k] && m_pCellList[k]->boundingBox().containsPoint(point)) {
            m_nTouchedReward = k;
            return true;
        }
    }
    return false;
}

void FirstChargeDialog::ccTouchEnded(CCTouch*, CCEvent*) {
    if (m_nTouchedReward != -1) openRewardInformation(m_nTouchedReward);
}

void FirstChargeDialog::openRewardInformation(int reward) {
    const ActivityAwardInfo* award = rewardOf(reward - 1);
    if (!shown(award) || award->award_type != kDropAward) return;
    const DropInfoData::DropData* drop = DropInfoData::getInstance()->getDropData(award->award_value);
    if (!drop) return;
    switch (drop->type_1) {
        case kItemDrop:
            if (const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(drop->value_1))
                ItemTipDialog::showWithItem(item);
            return;
        case kHeroDrop:
            if (const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(drop->value_1))
                GameServices::ui().showCardRowInfo(hero);
            return;
        case kEquipmentDrop:
            if (const EquipmentCfg* equipment = ConfigDataManager::getInstance()->getEquipmentCfg(drop->value_1))
                GameServices::ui().showCardRowInfo(equipment);
            return;
        default:
            CCLogError("error not support type!!!!!!!!!!!!!!!!!!!!!!!!!");
            return;
    }
}

void FirstChargeDialog::onClickGotoChargeBtn(CCObject*) {
    close();
    RechargeDialog::showDialog();
}

void FirstChargeDialog::onClickCloseBtn(CCObject*) { close(); }

void FirstChargeDialog::onClickViewVIP(CCObject*) { Payloads::post<kOpenVipPage>(); }

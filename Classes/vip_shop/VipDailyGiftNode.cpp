#include "VipDailyGiftNode.h"

#include <string>

#include "CallbackTable.h"
#include "DataManager.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "VipSenders.h"
#include "ServerTime.h"
#include "ShopNodeHelpers.h"
#include "VipDailyGiftUnitNode.h"
#include "VipModel.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBLoading.h"

using namespace engine;

namespace {
const char* const kLayout = "ui_ccb/vip_info_daily_gift_node.ccbi";
const unsigned kTitleText = 34005;
const unsigned kLevelTooLowText = 34006;

int playerVip() { return DataManager::getInstance()->getRoleInfo().vip; }
}  // namespace

VipDailyGiftNode* VipDailyGiftNode::create() {
    VipDailyGiftNode* node = new VipDailyGiftNode;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

VipDailyGiftNode::VipDailyGiftNode()
    : VipSlideContentNode("VipDailyGiftNode", {PageMember::optional("m_pGetAwardBtn", &m_pGetAwardBtn)},
                          CallbackTable<VipDailyGiftNode>({{"onClickGetAward", &VipDailyGiftNode::onClickGetAward}})) {}

CCNode* VipDailyGiftNode::loadContent() { return createNodeFromCCBI(kLayout, this); }

CCArray* VipDailyGiftNode::createPages() {
    if (!m_pContent) return nullptr;
    CCArray* pages = CCArray::create();
    CCArray* rows = levelRows();
    for (unsigned i = 0; i < rows->count(); ++i) {
        VipDailyGiftUnitNode* unit = VipDailyGiftUnitNode::create();
        if (!unit) break;
        unit->setVipLevel(static_cast<VipModel::VipCfg*>(rows->objectAtIndex(i))->id);
        pages->addObject(unit);
    }
    return pages;
}

void VipDailyGiftNode::onPageShown(int index) {
    const VipModel::VipCfg* row = VipModel::getInstance()->getVipCfg(uint32_t(index + 1));
    if (!m_pTitle || !row) return;
    const std::string id = std::to_string(row->id);
    m_pTitle->setString(QorvLanguage::getInstance()->getTextWithStrings(kTitleText, {id.c_str()}).c_str());
}

bool VipDailyGiftNode::canTakeGift(uint32_t rowId, int vip, time_t now, time_t last) {
    if (vip < 0 || rowId != uint32_t(vip)) return false;
    struct tm today {};
    struct tm lastDay {};
    localtime_r(&now, &today);
    localtime_r(&last, &lastDay);
    return today.tm_year != lastDay.tm_year || today.tm_yday != lastDay.tm_yday;
}

void VipDailyGiftNode::onSlideShowPageChanged(int index) {
    VipSlideContentNode::onSlideShowPageChanged(index);
    refreshAwardBtn(VipModel::getInstance()->getStatus());
}

void VipDailyGiftNode::refreshAwardBtn(const VipStatus& status) {
    const VipModel::VipCfg* row = VipModel::getInstance()->getVipCfg(uint32_t(getPageIndex() + 1));
    if (!row || !m_pGetAwardBtn) return;
    const time_t now = time_t(ServerTime::getInstance()->getCurrentTime());
    const time_t last = time_t(uint32_t(status.getDailyGiftRewardTime()));
    m_pGetAwardBtn->setEnabled(canTakeGift(row->id, playerVip(), now, last));
}

void VipDailyGiftNode::onClickGetAward(CCObject*) {
    const VipModel::VipCfg* row = VipModel::getInstance()->getVipCfg(uint32_t(playerVip()));
    if (!row || playerVip() < 1) {
        showMessageTips(QorvLanguage::getInstance()->getText(kLevelTooLowText).c_str());
        return;
    }
    showRequestLoading();
    VipSenders::sendGetVipDailyBox(row->id);
}

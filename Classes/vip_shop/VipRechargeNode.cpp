#include "VipRechargeNode.h"

#include "CallbackTable.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "RechargeDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"

using namespace engine;

namespace {
const char* const kLayout = "ui_ccb/vip_info_recharge_node.ccbi";
}  // namespace

VipRechargeNode* VipRechargeNode::create() {
    VipRechargeNode* node = new VipRechargeNode;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

VipRechargeNode::VipRechargeNode()
    : LayoutOwner(
          "VipRechargeNode", {{"m_pDesc", &m_pDesc}},
          {{"onClickShop", &VipRechargeNode::onClickShop}, {"onClickRecharge", &VipRechargeNode::onClickRecharge}}) {}

bool VipRechargeNode::init() {
    if (!CCNode::init()) return false;
    CCNode* root = createNodeFromCCBI(kLayout, this);
    if (!root || !members().allBound(kLayout)) {
        CCLogError("VipRechargeNode: %s lacks its layout or m_pDesc", kLayout);
        return false;
    }
    addChild(root);
    return true;
}

void VipRechargeNode::onClickShop(CCObject*) { Payloads::post<kOpenVipShop>(); }

void VipRechargeNode::onClickRecharge(CCObject*) { RechargeDialog::showDialog(); }

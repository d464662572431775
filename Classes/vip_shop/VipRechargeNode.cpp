#include "VipRechargeNode.h"

#include <cstring>

#include "NotificationIds.h"
#include "Payloads.h"
#include "RechargeDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"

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

VipRechargeNode::~VipRechargeNode() { CC_SAFE_RELEASE(m_pDesc); }

bool VipRechargeNode::init() {
    if (!CCNode::init()) return false;
    CCNode* root = createNodeFromCCBI(kLayout, this);
    if (!root || !m_pDesc) {
        CCLog("VipRechargeNode: %s lacks its layout or m_pDesc", kLayout);
        return false;
    }
    addChild(root);
    return true;
}

bool VipRechargeNode::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName || std::strcmp(memberName, "m_pDesc") != 0) return false;
    return bindCCBMember(m_pDesc, node, "VipRechargeNode", memberName);
}

SEL_MenuHandler VipRechargeNode::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "onClickShop") == 0) return menu_selector(VipRechargeNode::onClickShop);
    if (std::strcmp(name, "onClickRecharge") == 0) return menu_selector(VipRechargeNode::onClickRecharge);
    return nullptr;
}

void VipRechargeNode::onClickShop(CCObject*) { Payloads::post(kOpenVipShop); }

void VipRechargeNode::onClickRecharge(CCObject*) { RechargeDialog::showDialog(); }

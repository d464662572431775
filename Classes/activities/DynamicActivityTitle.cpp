#include "DynamicActivityTitle.h"

#include "DynamicActivityInfo.h"
#include "RechargeDialog.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBMemberBinding.h"

using namespace engine;

namespace {

const uint32_t kRechargeActivity = 1;

}  // namespace

DynamicActivityTitle* DynamicActivityTitle::create() {
    DynamicActivityTitle* title = new DynamicActivityTitle();
    if (!title->init()) {
        title->release();
        return nullptr;
    }
    title->autorelease();
    return title;
}

DynamicActivityTitle::~DynamicActivityTitle() {
    CC_SAFE_RELEASE(m_pRechargeMenu);
    CC_SAFE_RELEASE(m_pRechargeBtn);
}

bool DynamicActivityTitle::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "m_pRechargeMenu") return bindCCBMember(m_pRechargeMenu, node, ownerName(), name);
    if (member == "m_pRechargeBtn") return bindCCBMember(m_pRechargeBtn, node, ownerName(), name);
    return ActivityTitleBlock::onAssignCCBMemberVariable(target, name, node);
}

void DynamicActivityTitle::setActivityInfo(const DynamicActivityInfo* info) {
    if (!info) return;
    m_nActivityId = info->id;
    if (!hasTexts()) return;
    setTexts(info->title, info->des, int(info->getRemainingTime()));
    if (m_pRechargeMenu) {
        const bool recharge = info->type == kRechargeActivity;
        m_pRechargeMenu->setVisible(recharge);
        if (recharge && m_pRechargeBtn)
            m_pRechargeBtn->setTarget(this, menu_selector(DynamicActivityTitle::onRechargeClicked));
    }
    if (m_pExtraNode) m_pExtraNode->setVisible(false);
}

void DynamicActivityTitle::onRechargeClicked(CCObject*) { RechargeDialog::showDialog(); }

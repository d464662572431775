#include "DynamicActivityTitle.h"

#include "DynamicActivityInfo.h"
#include "RechargeDialog.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"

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

DynamicActivityTitle::DynamicActivityTitle()
    : ActivityTitleBlock("DynamicActivityTitle", {PageMember::optional("m_pRechargeMenu", &m_pRechargeMenu),
                                                  PageMember::optional("m_pRechargeBtn", &m_pRechargeBtn)}) {}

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

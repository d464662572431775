#include "SeptMemberItem.h"

#include "DataManager.h"
#include "SeptDataManager.h"
#include "SeptMemberInfo.h"
#include "SeptRightDialog.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

SeptMemberItem* SeptMemberItem::createWithCCBI(const char* file) {
    SeptMemberItem* item = new SeptMemberItem();
    if (!item->initWithCCBI(file) || !item->allBound()) {
        CCLog("SeptMemberItem: %s lacks one of its members", file);
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

SeptMemberItem::~SeptMemberItem() {
    CC_SAFE_RELEASE(m_pOperationBtn);
    CC_SAFE_RELEASE(m_pKickBtn);
}

bool SeptMemberItem::allBound() const { return m_row.complete() && m_pOperationBtn && m_pKickBtn; }

bool SeptMemberItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "SeptMemberItem";
    if (m_row.bind(member, node, owner)) return true;
    if (member == "m_pOperationBtn") return bindCCBMember(m_pOperationBtn, node, owner, name);
    if (member == "m_pKickBtn") return bindCCBMember(m_pKickBtn, node, owner, name);
    return false;
}

SEL_MenuHandler SeptMemberItem::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickOperateBtn")
        return menu_selector(SeptMemberItem::onClickOperateBtn);
    return nullptr;
}

void SeptMemberItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    if (const SeptMemberInfo* member = SeptDataManager::getInstance()->getMemberAt(index)) showMember(*member);
}

void SeptMemberItem::showMember(const SeptMemberInfo& member) {
    m_pOperationBtn->setVisible(unsigned(member.getId()) != DataManager::getInstance()->getRoleInfo().id);
    m_nRoleId = unsigned(member.getId());
    m_row.show(member, m_pImageLoader);
}

void SeptMemberItem::onClickOperateBtn(CCObject*) {
    SeptRightDialog* dialog = SeptRightDialog::createWithCCBI(SeptRightDialog::layoutFile());
    if (!dialog) return;
    dialog->setMember(SeptDataManager::getInstance()->findMemberById(int(m_nRoleId)));
    dialog->showDialog();
}

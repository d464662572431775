#include "SeptMemberItem.h"

#include "CallbackTable.h"
#include "DataManager.h"
#include "SeptDataManager.h"
#include "SeptMemberInfo.h"
#include "SeptRightDialog.h"
#include "menu_nodes/CCMenuItem.h"

#include <string>

using namespace engine;

SeptMemberItem::SeptMemberItem()
    : m_members("SeptMemberItem", m_row.members(),
                {{"m_pOperationBtn", &m_pOperationBtn}, {"m_pKickBtn", &m_pKickBtn}}) {}

bool SeptMemberItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    return target == this && m_members.bind(name, node);
}

SEL_MenuHandler SeptMemberItem::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<SeptMemberItem> callbacks({{"onClickOperateBtn", &SeptMemberItem::onClickOperateBtn}});
    return callbacks.menu(target, this, name);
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

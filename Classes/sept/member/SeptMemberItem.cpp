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
    : LayoutOwner("SeptMemberItem", {{"m_pOperationBtn", &m_pOperationBtn}, {"m_pKickBtn", &m_pKickBtn}},
                  {{"onClickOperateBtn", &SeptMemberItem::onClickOperateBtn}}) {
    members().add(m_row.members());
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

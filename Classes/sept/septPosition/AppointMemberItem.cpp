#include "AppointMemberItem.h"

#include "CallbackTable.h"
#include "LoadingPage.h"
#include "SeptSenders.h"
#include "SeptDataManager.h"
#include "SeptMemberInfo.h"
#include "platform/CCLog.h"

#include <string>

using namespace engine;

namespace {

const int kRequestTimeout = 15;

}  // namespace

AppointMemberItem::AppointMemberItem() : m_members("AppointMemberItem", m_row.members()) {}

bool AppointMemberItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    return target == this && m_members.bind(name, node);
}

SEL_MenuHandler AppointMemberItem::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<AppointMemberItem> callbacks(
        {{"onClickAppointBtn", &AppointMemberItem::onClickAppointBtn}});
    return callbacks.menu(target, this, name);
}

void AppointMemberItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const SeptMemberInfo* member = SeptDataManager::getInstance()->getOrdinaryMemberAt(index);
    if (!member) return;
    m_nRoleId = unsigned(member->getId());
    m_row.show(*member, m_pImageLoader);
}

void AppointMemberItem::onClickAppointBtn(CCObject*) {
    SeptSenders::sendSetPosition(m_nRoleId, unsigned(m_nTargetPosition));
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

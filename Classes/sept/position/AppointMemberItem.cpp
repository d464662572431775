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

AppointMemberItem::AppointMemberItem()
    : LayoutOwner("AppointMemberItem", {}, {{"onClickAppointBtn", &AppointMemberItem::onClickAppointBtn}}) {
    members().add(m_row.members());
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

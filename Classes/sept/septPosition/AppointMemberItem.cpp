#include "AppointMemberItem.h"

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

AppointMemberItem* AppointMemberItem::createWithCCBI(const char* file) {
    AppointMemberItem* item = new AppointMemberItem();
    if (!item->initWithCCBI(file) || !item->m_members.allBound(file)) {
        CCLogError("AppointMemberItem: %s lacks one of its members", file);
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

AppointMemberItem::AppointMemberItem() : m_members("AppointMemberItem", m_row.members()) {}

bool AppointMemberItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    return target == this && m_members.bind(name, node);
}

SEL_MenuHandler AppointMemberItem::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickAppointBtn")
        return menu_selector(AppointMemberItem::onClickAppointBtn);
    return nullptr;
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

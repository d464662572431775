#include "SearchFriendCell.h"

#include "BuddyDataManager.h"
#include "BuddyInfo.h"
#include "MakeFriendDialog.h"
#include "QorvLanguage.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* const kOwner = "SearchFriendCell";
const char* const kRefreshButton = "m_pBtnRefresh";

}  // namespace

SearchFriendCell* SearchFriendCell::createWithCCBI(const char* file) {
    SearchFriendCell* cell = new SearchFriendCell();
    if (!cell->initWithCCBI(file)) {
        CCLog("SearchFriendCell: %s cannot be read", file);
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

SearchFriendCell::~SearchFriendCell() = default;

bool SearchFriendCell::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    return target == this && memberName && m_row.bind(kOwner, memberName, node);
}

SEL_MenuHandler SearchFriendCell::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickMakeFriendBtn")
        return menu_selector(SearchFriendCell::onClickMakeFriendBtn);
    return nullptr;
}

// Every row but the last shows a player; the last is the refresh row.
void SearchFriendCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    m_index = index;
    m_refreshRow = !table || index + 1 >= table->m_uRowCount;
    m_row.release();
    if (!m_refreshRow) {
        loadCCBI(playerLayoutFile());
        if (!m_row.isComplete()) return CCLog("SearchFriendCell: %s lacks a member", playerLayoutFile());
        setBuddyInfo(BuddyDataManager::getInstance()->getSearchResultAt(index).get());
        return;
    }
    loadCCBI(refreshLayoutFile());
    if (CCMenuItem* refresh = dynamic_cast<CCMenuItem*>(getCCBOwner()->getMemberVariable(kRefreshButton)))
        refresh->setTarget(this, menu_selector(SearchFriendCell::onClickRefreshBtn));
}

void SearchFriendCell::setBuddyInfo(const BuddyInfo* buddy) {
    m_row.leaveMessageButton()->setVisible(false);
    m_row.makeFriendButton()->setVisible(true);
    if (!buddy) return;
    m_roleId = uint32_t(buddy->getId());
    m_row.leaveMessageButton()->setTag(int(m_roleId));
    m_row.makeFriendButton()->setTag(int(m_roleId));
    m_row.show(*buddy, false, m_pImageLoader);
}

void SearchFriendCell::onClickMakeFriendBtn(CCObject*) {
    MakeFriendDialog::open(m_roleId, QorvLanguage::getInstance()->getText(kRequestText));
}

void SearchFriendCell::onClickRefreshBtn(CCObject*) { BuddyDataManager::getInstance()->requestSearchList(); }

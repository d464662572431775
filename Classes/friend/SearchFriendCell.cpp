#include "SearchFriendCell.h"

#include "CallbackTable.h"
#include "BuddyDataManager.h"
#include "BuddyInfo.h"
#include "MakeFriendDialog.h"
#include "QorvLanguage.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* const kOwner = "SearchFriendCell";

}  // namespace

// The player layout binds the player row, the refresh layout its button.
SearchFriendCell::SearchFriendCell()
    : LayoutOwner(kOwner, {PageMember::optional("m_pBtnRefresh", &m_pBtnRefresh)},
                  {{"onClickMakeFriendBtn", &SearchFriendCell::onClickMakeFriendBtn}}) {
    members().add(m_row.members());
}

// Every row but the last shows a player; the last is the refresh row.
void SearchFriendCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    m_index = index;
    m_refreshRow = !table || index + 1 >= table->m_uRowCount;
    members().unbindAll();
    if (!m_refreshRow) {
        loadCCBI(playerLayoutFile());
        if (!members().allBound(playerLayoutFile())) return;
        setBuddyInfo(BuddyDataManager::getInstance()->getSearchResultAt(index).get());
        return;
    }
    loadCCBI(refreshLayoutFile());
    if (m_pBtnRefresh) m_pBtnRefresh->setTarget(this, menu_selector(SearchFriendCell::onClickRefreshBtn));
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

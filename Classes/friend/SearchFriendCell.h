#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "FriendRow.h"
#include "tools/CCTableViewItem.h"

class BuddyInfo;
class CCAsynImageLoader;

// One row of the friend search: a found or suggested player with the make-friend button, or, as
// the list's last row, the refresh button that asks for the next page of suggestions.
class SearchFriendCell : public LayoutOwner<SearchFriendCell, CCTableViewItem> {
public:
    SearchFriendCell();
    static const char* playerLayoutFile() { return FriendRow::layoutFile(); }
    static const char* refreshLayoutFile() { return "ui_ccb/common_refresh_item.ccbi"; }
    static const unsigned kRequestText = 16001;

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setBuddyInfo(const BuddyInfo* buddy);
    uint32_t getRoleId() const { return m_roleId; }
    bool isRefreshRow() const { return m_refreshRow; }

private:
    void onClickMakeFriendBtn(engine::CCObject* sender);
    void onClickRefreshBtn(engine::CCObject* sender);

    unsigned m_index = 0;
    FriendRow m_row;
    engine::CCMenuItem* m_pBtnRefresh = nullptr;
    uint32_t m_roleId = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    bool m_refreshRow = false;
};

#pragma once

#include <cstdint>

#include "LayoutFactory.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "FriendRow.h"
#include "MemberTable.h"
#include "tools/CCTableViewItem.h"

class BuddyInfo;
class CCAsynImageLoader;

// One row of the friend search: a found or suggested player with the make-friend button, or, as
// the list's last row, the refresh button that asks for the next page of suggestions.
class SearchFriendCell : public CCTableViewItem, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* playerLayoutFile() { return FriendRow::layoutFile(); }
    static const char* refreshLayoutFile() { return "ui_ccb/common_refresh_item.ccbi"; }
    static const unsigned kRequestText = 16001;

    // Null when the layout cannot be read.
    static SearchFriendCell* createWithCCBI(const char* file) { return LayoutFactory::create<SearchFriendCell>(file); }

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setBuddyInfo(const BuddyInfo* buddy);
    uint32_t getRoleId() const { return m_roleId; }
    bool isRefreshRow() const { return m_refreshRow; }

private:
    friend class LayoutFactory;
    SearchFriendCell();

    void onClickMakeFriendBtn(engine::CCObject* sender);
    void onClickRefreshBtn(engine::CCObject* sender);

    unsigned m_index = 0;
    FriendRow m_row;
    engine::CCMenuItem* m_pBtnRefresh = nullptr;
    MemberTable m_members;
    uint32_t m_roleId = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    bool m_refreshRow = false;
};

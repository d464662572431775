#pragma once

#include <cstdint>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "tools/CCTableViewItem.h"

class BuddyInfo;
class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One row of the friend search: a found or suggested player with the make-friend button, or, as
// the list's last row, the refresh button that asks for the next page of suggestions.
class SearchFriendCell : public CCTableViewItem, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* playerLayoutFile() { return "ui_ccb/friendlistcell.ccbi"; }
    static const char* refreshLayoutFile() { return "ui_ccb/common_refresh_item.ccbi"; }
    static const unsigned kRequestText = 16001;

    // Null when the layout cannot be read.
    static SearchFriendCell* createWithCCBI(const char* file);
    ~SearchFriendCell() override;

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setBuddyInfo(const BuddyInfo* buddy);
    uint32_t getRoleId() const { return m_roleId; }
    bool isRefreshRow() const { return m_refreshRow; }

private:
    SearchFriendCell() = default;

    void releaseMembers();
    bool hasPlayerMembers() const;
    void onClickMakeFriendBtn(engine::CCObject* sender);
    void onClickRefreshBtn(engine::CCObject* sender);

    unsigned m_index = 0;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCMenuItem* m_pMakeFriendBtn = nullptr;
    engine::CCMenuItem* m_pLeaveMessageBtn = nullptr;
    engine::CCSprite* m_pAvatarHead = nullptr;
    uint32_t m_roleId = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    bool m_refreshRow = false;
};

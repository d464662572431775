#pragma once

#include "LayoutOwner.h"
#include "SeptMemberRow.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
class SeptMemberInfo;
namespace engine {
class CCMenuItem;
}  // namespace engine

// One member of the clan member list: office title and flag, hero avatar, name and level, attack
// and defence, exploit and honour, and on every row but the player's own the operations button.
class SeptMemberItem : public LayoutOwner<SeptMemberItem, CCTableViewItem> {
public:
    SeptMemberItem();
    static const char* layoutFile() { return "ui_ccb/sept_member_list_item.ccbi"; }

    // Not owned: the page's loader of hero icons.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    // Fills the row with the member at the index; a row beyond the list stays as it was.
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    engine::CCMenuItem* getOperationBtn() const { return m_pOperationBtn; }

private:
    void showMember(const SeptMemberInfo& member);
    void onClickOperateBtn(engine::CCObject* sender);

    unsigned m_nRoleId = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    SeptMemberRow m_row;
    engine::CCMenuItem* m_pOperationBtn = nullptr;
    engine::CCMenuItem* m_pKickBtn = nullptr;
};

#pragma once

#include "LayoutOwner.h"
#include "SeptMemberRow.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;

// One candidate of the candidate list, shown as a row of the member list, with the button that
// gives the candidate the chosen post at once.
class AppointMemberItem : public LayoutOwner<AppointMemberItem, CCTableViewItem> {
public:
    AppointMemberItem();
    static const char* layoutFile() { return "ui_ccb/sept_appoint_list_item.ccbi"; }

    // Not owned: the page's loader of hero icons.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setTargetPosition(int position) { m_nTargetPosition = position; }
    // Fills the row with the ordinary member at the index; a row beyond the list stays as it was.
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    unsigned getRoleId() const { return m_nRoleId; }

private:
    void onClickAppointBtn(engine::CCObject* sender);

    SeptMemberRow m_row;
    unsigned m_nRoleId = 0;
    int m_nTargetPosition = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};

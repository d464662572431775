#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
class SeptSimpleInfo;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One row of the clan list: a clan with its level, master, members and leading hero and an apply
// button; the last row of the list fetches the next ten clans instead.
class SeptListItem : public LayoutOwner<SeptListItem, CCTableViewItem> {
public:
    SeptListItem();
    static const char* clanLayout() { return "ui_ccb/sept_list_item.ccbi"; }
    static const char* refreshLayout() { return "ui_ccb/common_refresh_item.ccbi"; }

    // The clan rows load the clan layout, the last row the refresh layout.
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    // Not owned: the page's loader of hero icons.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    // Nothing for a null clan.
    void setSeptInfo(SeptSimpleInfo* sept);

    // A player in a clan, or one whose application to this clan was accepted, is refused with a
    // tip; otherwise the application is sent.
    void onClickApplyBtn(engine::CCObject* sender);
    void onClickRefreshBtn(engine::CCObject* sender);

private:
    SeptSimpleInfo* m_pSept = nullptr;
    int m_nSeptId = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelMasterName = nullptr;
    engine::CCLabelTTF* m_pLabelMemberCount = nullptr;
    engine::CCSprite* m_pSpriteSeptIcon = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCMenuItem* m_pBtnRefresh = nullptr;
};

#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
class SeptEventInfo;
namespace engine {
class CCHtmlTTF;
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// A row of the clan's event log: the event's title, time, sentence and the hero of the member it
// concerns; the last row of the list fetches the next page instead.
class SeptEventItem : public LayoutOwner<SeptEventItem, CCTableViewItem> {
public:
    SeptEventItem();
    static const char* eventLayout() { return "ui_ccb/sept_event_item.ccbi"; }
    static const char* refreshLayout() { return "ui_ccb/common_refresh_item.ccbi"; }

    // Not owned: the list's loader of hero pictures.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    // The event's labels and hero; a record without a row shows empty texts.
    void setEventInfo(const SeptEventInfo* event);
    void setAvatar(int knightInfoId);
    void onClickRefreshBtn(engine::CCObject* sender);

private:
    void onClickWatchBtn(engine::CCObject* sender);

    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCLabelTTF* m_pLabelType = nullptr;
    engine::CCLabelTTF* m_pLabelTime = nullptr;
    engine::CCHtmlTTF* m_pLabelDesc = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCMenuItem* m_pBtnRefresh = nullptr;
};

#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
class SeptChapterInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItemImage;
class CCSprite;
}  // namespace engine

// One chapter of the clan's task line: its name, description and clan level, the finished mark,
// the portrait of its opponent and the button that enters it.
class SeptChapterItem : public LayoutOwner<SeptChapterItem, CCTableViewItem> {
public:
    SeptChapterItem();
    static const char* layoutFile() { return "ui_ccb/sept_develop_chapter_item.ccbi"; }

    // Not owned: the page's loader of portraits.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setChapter(const SeptChapterInfo* chapter);
    // What entering the chapter does: the refusal text, or 0 when the chapter opens; a finished
    // chapter is refused first, then one above the clan's level, then one without known tasks.
    static unsigned enterRefusal(bool finished, int clanLevel, int clearLevel, bool hasTasks);
    void onClickEnterBtn(engine::CCObject* sender);

private:
    CCAsynImageLoader* m_pImageLoader = nullptr;
    int m_nChapterId = 0;
    engine::CCLabelTTF* m_pLabelTitle = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCSprite* m_pSpriteFinish = nullptr;
    engine::CCMenuItemImage* m_pEnterBtn = nullptr;
    engine::CCSprite* m_pAvatarHead = nullptr;
};

#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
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
class SeptChapterItem : public CCTableViewItem, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/sept_develop_chapter_item.ccbi"; }

    // Null when the layout cannot be read or lacks one of its members.
    static SeptChapterItem* createWithCCBI(const char* file) { return LayoutFactory::create<SeptChapterItem>(file); }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    // Not owned: the page's loader of portraits.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void updateItem(CCTableViewExt* table, unsigned int index) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

    void setChapter(const SeptChapterInfo* chapter);
    // What entering the chapter does: the refusal text, or 0 when the chapter opens; a finished
    // chapter is refused first, then one above the clan's level, then one without known tasks.
    static unsigned enterRefusal(bool finished, int clanLevel, int clearLevel, bool hasTasks);
    void onClickEnterBtn(engine::CCObject* sender);

private:
    friend class LayoutFactory;
    SeptChapterItem();

    CCAsynImageLoader* m_pImageLoader = nullptr;
    int m_nChapterId = 0;
    engine::CCLabelTTF* m_pLabelTitle = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCSprite* m_pSpriteFinish = nullptr;
    engine::CCMenuItemImage* m_pEnterBtn = nullptr;
    engine::CCSprite* m_pAvatarHead = nullptr;
    MemberTable m_members;
};

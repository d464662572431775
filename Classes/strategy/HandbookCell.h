#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
struct CardCfg;
struct HandbookCfg;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// A row of the handbook: four entries, each a picture on its star frame, a name and the dark mask
// of an entry not yet collected. Tapping a picture opens the entry's information, and tapping the
// picture in that dialog steps through the entry's further forms.
class HandbookCell : public LayoutOwner<HandbookCell, CCTableViewItem> {
public:
    explicit HandbookCell(CCAsynImageLoader* loader);
    static constexpr int kEntries = 4;
    static constexpr int kIconTag = 1001;
    static constexpr int kFrameTag = 1000;

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    // The row the entry's form shows: knights, knight skills, equipment skills or equipment.
    static const CardCfg* findHandbookCardCfg(int id, int subtype);
    engine::CCMenuItem* getHead(int i) const { return m_pBtnHead[i]; }
    engine::CCLabelTTF* getName(int i) const { return m_pLabelName[i]; }
    engine::CCSprite* getMask(int i) const { return m_pMasks[i]; }

private:
    void showEntry(int i, const CardCfg* cfg, bool collected);
    void showAvatar(const CardCfg& cfg, engine::CCMenuItem* head);
    void onClickAvatarCell(engine::CCObject* sender);
    void onAvatarTouched(engine::CCObject* dialog, const CardCfg* cfg);

    unsigned m_nRow = 0;
    engine::CCMenuItem* m_pBtnHead[kEntries] = {};
    engine::CCLabelTTF* m_pLabelName[kEntries] = {};
    engine::CCSprite* m_pMasks[kEntries] = {};
    CCAsynImageLoader* m_pImageLoader = nullptr;
    int m_nFormCounter = 0;
};

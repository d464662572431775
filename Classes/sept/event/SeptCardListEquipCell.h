#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
class KnightInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
}  // namespace engine

// One knight of the player's line-up on the clan card list: name and level, stars and picture, a
// button to look at the card and one to choose it for the clan slot.
class SeptCardListEquipCell : public LayoutOwner<SeptCardListEquipCell, CCTableViewItem> {
public:
    SeptCardListEquipCell();
    static const char* layoutFile() { return "ui_ccb/sept_equip_list_page_cell.ccbi"; }
    static constexpr int kStars = 5;

    // Not owned: the page's loader of hero pictures.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void setLineupType(int type) { m_nLineupType = type; }
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void showKnight(const KnightInfo* knight);
    uint32_t getKnightId() const { return m_nKnightId; }

private:
    KnightInfo* knight() const;
    void onClickEquipBtn(engine::CCObject* sender);
    void onClickAvatarBtn(engine::CCObject* sender);

    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCLabelTTF* m_pNameLevelLabel = nullptr;
    engine::CCNode* m_pStarNode = nullptr;
    engine::CCMenuItem* m_pAvatarBtn = nullptr;
    uint32_t m_nKnightId = 0;
    int m_nLineupType = 0;
};

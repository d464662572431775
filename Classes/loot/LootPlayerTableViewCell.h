#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One row of the loot players list: a player who holds the wanted piece, with level, attack range,
// the chance mark and the avatar of the first hero; or, as the last row, the refresh row that asks
// for the next ten holders.
class LootPlayerTableViewCell : public LayoutOwner<LootPlayerTableViewCell, CCTableViewItem> {
public:
    LootPlayerTableViewCell();
    static const char* playerFile() { return "ui_ccb/lootplayeritem.ccbi"; }
    static const char* refreshFile() { return "ui_ccb/common_refresh_item.ccbi"; }
    static constexpr int kAvatarTag = 1;
    static constexpr int kLootBattle = 203;

    // The chance mark of a loot chance: 0 low (at most 0.3), 1 normal (below 0.7), 2 high.
    static int chanceMark(float chance);

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void refresh();
    void onClickLootBtn(engine::CCObject* sender);
    void onClickRefreshBtn(engine::CCObject* sender);

    float getChance() const { return m_chance; }
    engine::CCLabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::CCLabelTTF* chanceLabel(int mark) const;

private:
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCLabelTTF* m_pLabelProbabilityLow = nullptr;
    engine::CCLabelTTF* m_pLabelProbabilityNormal = nullptr;
    engine::CCLabelTTF* m_pLabelProbabilityHigh = nullptr;
    engine::CCSprite* m_pSpriteHead = nullptr;
    // The refresh row's only member.
    engine::CCMenuItem* m_pBtnRefresh = nullptr;
    float m_chance = 0.0f;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};

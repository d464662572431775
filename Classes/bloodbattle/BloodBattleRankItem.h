#pragma once

#include <string>

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class BloodBattleRankRoleInfo;
class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One ranked player of the blood battle: rank badge, avatar, "name  (LV n)", stars and the stage
// reached.
class BloodBattleRankItem : public LayoutOwner<BloodBattleRankItem, CCTableViewItem> {
public:
    BloodBattleRankItem();

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void fill(BloodBattleRankRoleInfo& entry);
    // "name  (LV level)", two spaces before the parenthesis.
    static std::string nameText(const std::string& name, int level);

private:
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelStarNum = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCSprite* m_pSpriteHead = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};

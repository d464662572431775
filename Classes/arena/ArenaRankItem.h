#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class ArenaRoleInfo;
class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One place of the arena ranking: badge, avatar, name, level, rank, attack range and a defence
// that is never told. Also the row of the general ranking's arena tab.
class ArenaRankItem : public LayoutOwner<ArenaRankItem, CCTableViewItem> {
public:
    ArenaRankItem();

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void fill(const ArenaRoleInfo& entry);
    uint32_t getRoleId() const { return m_roleId; }

private:
    void onClickLineupBtn(engine::CCObject* sender);
    // The hero's icon on its star frame in the avatar head (hero 99 stands in for an unknown one).
    void showAvatar(int heroId);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelRank = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCSprite* m_pAvatarHead = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    uint32_t m_roleId = 0;
};

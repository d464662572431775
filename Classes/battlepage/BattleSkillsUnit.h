#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "base_nodes/CCNode.h"

namespace engine {
class CCSprite;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The banner beside a fighting hero that names the kind of skill effect being shown.
class BattleSkillsUnit : public LayoutOwner<BattleSkillsUnit, engine::CCNode> {
public:
    static BattleSkillsUnit* create();
    ~BattleSkillsUnit() override;

    void pickUpAnimationManager();
    // 0 positive, 1 critical, 2 negative, 3 removal of negative effects; any other kind hides them.
    void showEffect(uint32_t type);

    engine::CCSprite* getBanner(uint32_t type) const;

private:
    BattleSkillsUnit();

    engine::CCSprite* m_pPositive = nullptr;
    engine::CCSprite* m_pNegative = nullptr;
    engine::CCSprite* m_pCrit = nullptr;
    engine::CCSprite* m_pRemoveNegative = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
};

#include "BattleSkillsUnit.h"

#include "CCBReader/CCBAnimationManager.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kTimelines[] = {"skill_positive", "skill_crit", "skill_negative", "skill_remove_negative"};

}  // namespace

BattleSkillsUnit* BattleSkillsUnit::create() { return ccFinishCreate(new BattleSkillsUnit(), true); }

BattleSkillsUnit::~BattleSkillsUnit() { CC_SAFE_RELEASE(m_pAnimationManager); }

BattleSkillsUnit::BattleSkillsUnit()
    : LayoutOwner(
          "BattleSkillsUnit",
          {PageMember::optional("m_pPositive", &m_pPositive), PageMember::optional("m_pNegative", &m_pNegative),
           PageMember::optional("m_pCrit", &m_pCrit), PageMember::optional("m_pRemoveNegative", &m_pRemoveNegative)},
          {}) {}

void BattleSkillsUnit::pickUpAnimationManager() {
    CC_SAFE_RELEASE_NULL(m_pAnimationManager);
    m_pAnimationManager = dynamic_cast<CCBAnimationManager*>(getUserObject());
    CC_SAFE_RETAIN(m_pAnimationManager);
}

CCSprite* BattleSkillsUnit::getBanner(uint32_t type) const {
    switch (type) {
        case 0:
            return m_pPositive;
        case 1:
            return m_pCrit;
        case 2:
            return m_pNegative;
        case 3:
            return m_pRemoveNegative;
        default:
            return nullptr;
    }
}

void BattleSkillsUnit::showEffect(uint32_t type) {
    if (!m_pAnimationManager) return;
    if (CCSprite* banner = getBanner(type)) {
        m_pAnimationManager->runAnimationsForSequenceNamed(kTimelines[type]);
        banner->setVisible(true);
        return;
    }
    m_pAnimationManager->runAnimationsForSequenceNamed("normal");
    for (uint32_t kind = 0; kind < 4; ++kind) {
        if (CCSprite* banner = getBanner(kind)) banner->setVisible(false);
    }
}

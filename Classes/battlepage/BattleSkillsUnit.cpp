#include "BattleSkillsUnit.h"

#include "CCBReader/CCBAnimationManager.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kTimelines[] = {"skill_positive", "skill_crit", "skill_negative", "skill_remove_negative"};

}  // namespace

BattleSkillsUnit* BattleSkillsUnit::create() { return ccFinishCreate(new BattleSkillsUnit(), true); }

BattleSkillsUnit::~BattleSkillsUnit() {
    for (CCObject* member :
         std::initializer_list<CCObject*>{m_pPositive, m_pNegative, m_pCrit, m_pRemoveNegative, m_pAnimationManager}) {
        CC_SAFE_RELEASE(member);
    }
}

bool BattleSkillsUnit::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "BattleSkillsUnit";
    if (member == "m_pPositive") return bindCCBMember(m_pPositive, node, owner, name);
    if (member == "m_pNegative") return bindCCBMember(m_pNegative, node, owner, name);
    if (member == "m_pCrit") return bindCCBMember(m_pCrit, node, owner, name);
    if (member == "m_pRemoveNegative") return bindCCBMember(m_pRemoveNegative, node, owner, name);
    return false;
}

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

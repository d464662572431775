#pragma once

#include "BattleSkillsUnit.h"
#include "CCBReader/CCNodeLoader.h"

// Scene-file class "BattleSkillsUnit".
class BattleSkillsUnitLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(BattleSkillsUnitLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return BattleSkillsUnit::create();
    }
};

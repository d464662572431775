#pragma once

#include "BattleUnit.h"
#include "CCBReader/CCNodeLoader.h"

// Scene-file class "BattleUnit".
class BattleUnitLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(BattleUnitLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return BattleUnit::create();
    }
};

#pragma once

#include "CCBReader/CCSpriteLoader.h"
#include "TipsNum.h"

// Scene-file class "TipsNum".
class TipsNumLoader : public engine::extension::CCSpriteLoader {
public:
    CCB_LOADER_FACTORY(TipsNumLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override { return TipsNum::create(); }
};

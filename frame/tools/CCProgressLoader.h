#pragma once

#include "CCBReader/CCNodeLoader.h"
#include "tools/CCProgress.h"

// Scene-file class "CCProgress": the bar binds its children and reads its custom properties itself.
class CCProgressLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCProgressLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCProgress::create();
    }
};

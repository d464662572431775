#pragma once

#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCTimerLabelTTF.h"

// Scene-file class "CCTimerLabelTTF": the label properties; the owner sets the count in code.
class CCTimerLabelTTFLoader : public CCLabelTTFLoaderExt {
public:
    CCB_LOADER_FACTORY(CCTimerLabelTTFLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCTimerLabelTTF::create();
    }
};

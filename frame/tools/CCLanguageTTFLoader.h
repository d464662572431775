#pragma once

#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCLanguageTTF.h"

// Scene-file class "CCLanguageTTF".
class CCLanguageTTFLoader : public CCLabelTTFLoaderExt {
public:
    CCB_LOADER_FACTORY(CCLanguageTTFLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCLanguageTTF::create();
    }
};

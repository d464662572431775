#pragma once

#include "CCBReader/CCLabelTTFLoader.h"

// The loader of plain TTF labels that the studio's label loaders derive from.
class CCLabelTTFLoaderExt : public engine::extension::CCLabelTTFLoader {
public:
    CCB_LOADER_FACTORY(CCLabelTTFLoaderExt)

    // The font of labels and edit boxes built in code without a scene file.
    static const char* getDefaultFontName();

protected:
    engine::CCNode* createCCNode(engine::CCNode* parent, engine::extension::CCBReader* reader) override;
};

#pragma once

#include "CCBReader/CCNodeLoader.h"
#include "NoticePadItemCell.h"

// Scene-file class "NoticePadItemCell".
class NoticePadItemCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(NoticePadItemCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return NoticePadItemCell::create();
    }
};

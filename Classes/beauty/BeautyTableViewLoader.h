#pragma once

#include "BeautyTableView.h"
#include "tools/CCTableViewExtLoader.h"

// Scene-file class "BeautyTableView".
class BeautyTableViewLoader : public CCTableViewExtLoader {
public:
    CCB_LOADER_FACTORY(BeautyTableViewLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return BeautyTableView::create();
    }
};

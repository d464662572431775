#pragma once

#include "CCBReader/CCMenuLoader.h"
#include "tools/CCTabMenu.h"

// Scene-file class "CCTabMenu": a tab menu without items; its tabs are the file's children.
class CCTabMenuLoader : public engine::extension::CCMenuLoader {
public:
    CCB_LOADER_FACTORY(CCTabMenuLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCTabMenu::create(nullptr);
    }
};

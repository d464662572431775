#pragma once

#include "CCBReader/CCMenuLoader.h"
#include "tools/CCTableViewMenu.h"

// Scene-file class "CCTableViewMenu": a menu without items, at touch priority 0.
class CCTableViewMenuLoader : public engine::extension::CCMenuLoader {
public:
    CCB_LOADER_FACTORY(CCTableViewMenuLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCTableViewMenu::create(nullptr);
    }
};

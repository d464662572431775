#pragma once

#include "CCBReader/CCMenuLoader.h"
#include "tools/CCDialogMenu.h"

// Scene-file class "CCDialogMenu".
class CCDialogMenuLoader : public engine::extension::CCMenuLoader {
public:
    CCB_LOADER_FACTORY(CCDialogMenuLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCDialogMenu::create();
    }
};

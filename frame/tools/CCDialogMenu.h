#pragma once

#include "menu_nodes/CCMenu.h"

// A menu at the dialogs' base touch priority, for buttons placed in dialog scene files.
class CCDialogMenu : public engine::CCMenu {
public:
    static CCDialogMenu* create();
    bool init() override;
};

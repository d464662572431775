#include "tools/CCDialogMenu.h"

#include "tools/CCDialogStack.h"

CCDialogMenu* CCDialogMenu::create() {
    CCDialogMenu* menu = new CCDialogMenu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool CCDialogMenu::init() {
    if (!engine::CCMenu::init()) {
        return false;
    }
    setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    return true;
}

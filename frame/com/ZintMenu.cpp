#include "com/ZintMenu.h"

#include <cstdarg>
#include <cstdlib>

#include "CCDirector.h"
#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenuItem.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;

namespace {

const int kFastMove = 10;

}  // namespace

ZintMenu* ZintMenu::create(CCMenuItem* item, ...) {
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    for (CCMenuItem* next = item; next; next = va_arg(args, CCMenuItem*)) {
        items->addObject(next);
    }
    va_end(args);
    ZintMenu* menu = new ZintMenu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

void ZintMenu::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool ZintMenu::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    m_bMoved = false;
    return CCMenu::ccTouchBegan(touch, event);
}

void ZintMenu::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    CCPoint now = touch->getLocationInView();
    CCPoint before = touch->getPreviousLocationInView();
    int dx = static_cast<int>(now.x - before.x);
    int dy = static_cast<int>(now.y - before.y);
    if (std::abs(dx) > kFastMove || std::abs(dy) > kFastMove) {
        m_bMoved = true;
    }
    if (m_eState == kCCMenuStateTrackingTouch) {
        CCMenu::ccTouchMoved(touch, event);
    }
}

void ZintMenu::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (!m_bMoved) {
        CCMenu::ccTouchEnded(touch, event);
        return;
    }
    if (m_pSelectedItem) {
        m_pSelectedItem->unselected();
    }
    m_eState = kCCMenuStateWaiting;
}

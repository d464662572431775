#include "tools/CCTableViewMenu.h"

#include <cmath>
#include <cstdarg>

#include "CCDirector.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenuItem.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;
using namespace engine::extension;

namespace {

const float kDragDistance = 8;

template <class Menu>
Menu* made(Menu* menu, CCArray* items) {
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

CCPoint glLocation(CCTouch* touch) { return CCDirector::sharedDirector()->convertToGL(touch->getLocationInView()); }

}  // namespace

CCTableViewMenu* CCTableViewMenu::create(CCMenuItem* item, ...) {
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    for (CCMenuItem* next = item; next; next = va_arg(args, CCMenuItem*)) {
        items->addObject(next);
    }
    va_end(args);
    return made(new CCTableViewMenu(), items);
}

CCTableViewMenu* CCTableViewMenu::createWithArray(CCArray* items) { return made(new CCTableViewMenu(), items); }

CCTableViewMenu* CCTableViewMenu::createWithItem(CCMenuItem* item) { return create(item, nullptr); }

bool CCTableViewMenu::init() { return initWithArray(nullptr); }

bool CCTableViewMenu::initWithArray(CCArray* items) {
    int priority = getTouchPriority();
    if (!CCMenu::initWithArray(items ? items : CCArray::create())) {
        return false;
    }
    setTouchPriority(priority);
    return true;
}

void CCTableViewMenu::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(),
                                                                            m_bSwallowTouches);
}

bool CCTableViewMenu::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    CCPoint p = glLocation(touch);
    for (CCNode* node = getParent(); node; node = node->getParent()) {
        if (CCTableView* table = dynamic_cast<CCTableView*>(node)) {
            if (!table->ccTouchBegan(touch, event)) {
                return false;
            }
            break;
        }
    }
    m_touchDownPoint = p;
    if (m_touchRect.equals(CCRectZero) || m_touchRect.containsPoint(p)) {
        return CCMenu::ccTouchBegan(touch, event);
    }
    return false;
}

void CCTableViewMenu::ccTouchMoved(CCTouch* touch, CCEvent*) {
    CCPoint p = glLocation(touch);
    if (std::fabs(p.x - m_touchDownPoint.x) < kDragDistance && std::fabs(p.y - m_touchDownPoint.y) < kDragDistance) {
        return;
    }
    if (m_pSelectedItem) {
        m_pSelectedItem->unselected();
        m_pSelectedItem = nullptr;
    }
}

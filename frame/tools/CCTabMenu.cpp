#include "tools/CCTabMenu.h"

#include <cstdarg>

#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenuItem.h"
#include "touch_dispatcher/CCTouch.h"

using namespace engine;

CCTabMenu* CCTabMenu::create(CCMenuItem* item, ...) {
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    for (CCMenuItem* next = item; next; next = va_arg(args, CCMenuItem*)) {
        items->addObject(next);
    }
    va_end(args);
    CCTabMenu* menu = new CCTabMenu();
    return ccFinishCreate(menu, menu->initWithArray(items));
}

void CCTabMenu::onEnter() {
    CCLayer::onEnter();
    CCArray* children = getChildren();
    const int count = children ? static_cast<int>(children->count()) : 0;
    for (int i = 0; i < count; ++i) {
        reorderChild(static_cast<CCNode*>(children->objectAtIndex(static_cast<unsigned int>(i))), i);
    }
    m_topZOrder = count;
}

bool CCTabMenu::isShownWithAncestors() {
    for (CCNode* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

CCMenuItem* CCTabMenu::itemForTouch(CCTouch* touch) {
    CCArray* children = getChildren();
    for (int i = children ? static_cast<int>(children->count()) - 1 : -1; i >= 0; --i) {
        CCMenuItem* item = dynamic_cast<CCMenuItem*>(children->objectAtIndex(static_cast<unsigned int>(i)));
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        CCPoint local = item->convertToNodeSpace(touch->getLocation());
        CCRect rect = item->rect();
        rect.origin = CCPointZero;
        if (rect.containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

// Unselects every selected tab, gives each its place as z-order and raises the item.
void CCTabMenu::select(CCMenuItem* item) {
    CCArray* children = getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        CCMenuItem* child = dynamic_cast<CCMenuItem*>(children->objectAtIndex(i));
        if (child && child->isSelected()) {
            child->unselected();
            reorderChild(child, static_cast<int>(children->indexOfObject(child)));
        }
    }
    m_eState = kCCMenuStateTrackingTouch;
    item->selected();
    reorderChild(item, m_topZOrder);
}

bool CCTabMenu::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (m_eState != kCCMenuStateWaiting || !isShownWithAncestors()) {
        return false;
    }
    CCMenuItem* item = itemForTouch(touch);
    m_pSelectedItem = item;
    if (!item || item->isSelected()) {
        return false;
    }
    select(item);
    return true;
}

void CCTabMenu::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    CCMenu::ccTouchEnded(touch, event);
    if (m_pSelectedItem) {
        m_pSelectedItem->selected();
    }
}

void CCTabMenu::ccTouchCancelled(CCTouch*, CCEvent*) { m_eState = kCCMenuStateWaiting; }

void CCTabMenu::setSelectedItem(CCMenuItem* item) {
    m_pSelectedItem = item;
    if (!item) {
        return;
    }
    // A selection from code starts no touch: the menu stays as ready for the next one as it was.
    const tCCMenuState state = m_eState;
    select(item);
    m_eState = state;
}

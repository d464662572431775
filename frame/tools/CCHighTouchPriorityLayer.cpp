#include "tools/CCHighTouchPriorityLayer.h"

#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenu.h"

using namespace engine;

CCHighTouchPriorityLayer* CCHighTouchPriorityLayer::createWithCCBI(const char* file) {
    CCHighTouchPriorityLayer* dialog = new CCHighTouchPriorityLayer();
    if (!dialog->initWithCCBI(file)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CCHighTouchPriorityLayer::load(const char* file) {
    CCDialog::load(file);
    setTouchPriority(kTouchPriority);
}

void CCHighTouchPriorityLayer::setTouchPriority(int priority) {
    CCLayer::setTouchPriority(priority);
    setMenusTouchPriority(getRootNode(), priority);
}

void CCHighTouchPriorityLayer::setMenusTouchPriority(CCNode* node, int priority) {
    if (!node) {
        return;
    }
    if (CCMenu* menu = dynamic_cast<CCMenu*>(node)) {
        menu->setTouchPriority(priority);
        return;
    }
    CCArray* children = node->getChildren();
    if (!children) {
        return;
    }
    for (unsigned int i = 0; i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (!child) {
            break;
        }
        setMenusTouchPriority(child, priority);
    }
}

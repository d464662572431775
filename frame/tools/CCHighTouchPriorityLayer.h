#pragma once

#include "tools/CCDialog.h"

// A dialog above every other dialog: it and every menu inside it take touches at -131.
class CCHighTouchPriorityLayer : public CCDialog {
public:
    static CCHighTouchPriorityLayer* createWithCCBI(const char* file);

    void load(const char* file) override;
    void setTouchPriority(int priority) override;
    // Gives the priority to every menu in the tree; a menu's own subtree is left as it is.
    virtual void setMenusTouchPriority(engine::CCNode* node, int priority);

    static const int kTouchPriority = -131;
};

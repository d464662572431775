#include "BeautyRuleDialog.h"

#include "GUI/CCScrollView/CCScrollView.h"
#include "tools/CCDialogStack.h"

void BeautyRuleDialog::showDialog() {
    getScrollView()->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1);
    show();
}

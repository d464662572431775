#include "BeautyRuleDialog.h"

#include "CallbackTable.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "tools/CCDialogStack.h"

using namespace engine;
using namespace engine::extension;

namespace {}  // namespace

BeautyRuleDialog::BeautyRuleDialog()
    : LayoutOwner("BeautyRuleDialog", {{"m_pScrollView", &m_pScrollView}},
                  {{"onClickCloseBtn", &BeautyRuleDialog::onClickCloseBtn}}) {}

void BeautyRuleDialog::showDialog() {
    m_pScrollView->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1);
    show();
}

void BeautyRuleDialog::onClickCloseBtn(CCObject*) { close(); }

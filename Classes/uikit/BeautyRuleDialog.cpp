#include "BeautyRuleDialog.h"

#include "CallbackTable.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "tools/CCDialogStack.h"

using namespace engine;
using namespace engine::extension;

namespace {}  // namespace

BeautyRuleDialog::BeautyRuleDialog() : m_members("BeautyRuleDialog", {{"m_pScrollView", &m_pScrollView}}) {}

bool BeautyRuleDialog::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    return target == this && m_members.bind(memberName, node);
}

void BeautyRuleDialog::showDialog() {
    m_pScrollView->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1);
    show();
}

SEL_MenuHandler BeautyRuleDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<BeautyRuleDialog> callbacks({{"onClickCloseBtn", &BeautyRuleDialog::onClickCloseBtn}});
    return callbacks.menu(target, this, name);
}

void BeautyRuleDialog::onClickCloseBtn(CCObject*) { close(); }

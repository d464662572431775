#include "BeautyRuleDialog.h"

#include "CallbackTable.h"

#include "GUI/CCScrollView/CCScrollView.h"
#include "SceneManager.h"
#include "platform/CCLog.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"

using namespace engine;
using namespace engine::extension;

namespace {

const int kDialogZOrder = 10;

}  // namespace

BeautyRuleDialog* BeautyRuleDialog::createWithCCBI(const char* file) {
    BeautyRuleDialog* dialog = new BeautyRuleDialog;
    if (!dialog->initWithCCBI(file) || !dialog->getRootNode() || !dialog->m_pScrollView) {
        CCLogError("BeautyRuleDialog: %s cannot be read or lacks this->m_pScrollView", file ? file : "(null)");
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

BeautyRuleDialog::~BeautyRuleDialog() { CC_SAFE_RELEASE(m_pScrollView); }

void BeautyRuleDialog::onLoaded() {
    CCDialog::onLoaded();
    if (CCNode* node = dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable("m_pScrollView")))
        bindCCBMember(m_pScrollView, node, "BeautyRuleDialog", "m_pScrollView");
}

void BeautyRuleDialog::showDialog() {
    m_pScrollView->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1);
    SceneManager::getInstance()->addChild(this, kDialogZOrder, -1);
}

SEL_MenuHandler BeautyRuleDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<BeautyRuleDialog> callbacks({{"onClickCloseBtn", &BeautyRuleDialog::onClickCloseBtn}});
    return callbacks.menu(target, this, name);
}

void BeautyRuleDialog::onClickCloseBtn(CCObject*) { close(); }

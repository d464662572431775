#include "HappyTableDialog.h"

#include "CallbackTable.h"
#include <cstring>

#include "GUI/CCScrollView/CCScrollView.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"

using namespace engine;
using namespace engine::extension;

HappyTableDialog* HappyTableDialog::createWithCCBI(const char* ccbi) {
    HappyTableDialog* dialog = new HappyTableDialog;
    if (!dialog->initWithCCBI(ccbi) || !dialog->getRootNode() || !dialog->m_pLabelMessage || !dialog->m_pScrollView) {
        CCLogError("HappyTableDialog: %s cannot be read or lacks its text or scroll view", ccbi ? ccbi : "(null)");
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

HappyTableDialog::~HappyTableDialog() {
    CC_SAFE_RELEASE(m_pLabelMessage);
    CC_SAFE_RELEASE(m_pScrollView);
}

void HappyTableDialog::onLoaded() {
    CCDialog::onLoaded();
    if (CCNode* label = dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable("m_pLabelMessage")))
        bindCCBMember(m_pLabelMessage, label, "HappyTableDialog", "m_pLabelMessage");
    if (CCNode* view = dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable("m_pScrollView")))
        bindCCBMember(m_pScrollView, view, "HappyTableDialog", "m_pScrollView");
}

SEL_MenuHandler HappyTableDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<HappyTableDialog> callbacks({{"onClickCloseBtn", &HappyTableDialog::onClickCloseBtn}});
    return callbacks.menu(target, this, name);
}

void HappyTableDialog::onClickCloseBtn(CCObject*) { close(); }

void HappyTableDialog::setMessage(const std::string& text) {
    m_pLabelMessage->removeFromParentAndCleanup(false);
    m_pLabelMessage->setString(text.c_str());
    m_pScrollView->setContainer(m_pLabelMessage);
    m_pScrollView->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1);
    const float top = m_pScrollView->getViewSize().height - m_pLabelMessage->getContentSize().height;
    m_pScrollView->setContentOffset(CCPoint(0, top), false);
}

#include "HappyTableDialog.h"

#include "CallbackTable.h"
#include <cstring>

#include "GUI/CCScrollView/CCScrollView.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCDialogStack.h"

using namespace engine;
using namespace engine::extension;

HappyTableDialog::HappyTableDialog()
    : m_members("HappyTableDialog", {{"m_pLabelMessage", &m_pLabelMessage}, {"m_pScrollView", &m_pScrollView}}) {}

bool HappyTableDialog::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    return target == this && m_members.bind(memberName, node);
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

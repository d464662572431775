#include "HappyTableDialog.h"

#include "CallbackTable.h"
#include <cstring>

#include "GUI/CCScrollView/CCScrollView.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCDialogStack.h"

using namespace engine;
using namespace engine::extension;

HappyTableDialog::HappyTableDialog()
    : LayoutOwner("HappyTableDialog", {{"m_pLabelMessage", &m_pLabelMessage}, {"m_pScrollView", &m_pScrollView}},
                  {{"onClickCloseBtn", &HappyTableDialog::onClickCloseBtn}}) {}

void HappyTableDialog::onClickCloseBtn(CCObject*) { close(); }

void HappyTableDialog::setMessage(const std::string& text) {
    m_pLabelMessage->removeFromParentAndCleanup(false);
    m_pLabelMessage->setString(text.c_str());
    m_pScrollView->setContainer(m_pLabelMessage);
    m_pScrollView->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1);
    const float top = m_pScrollView->getViewSize().height - m_pLabelMessage->getContentSize().height;
    m_pScrollView->setContentOffset(CCPoint(0, top), false);
}

#include "RuleTextDialog.h"

#include "CallbackTable.h"
#include "GUI/CCScrollView/CCScrollView.h"

using namespace engine;

RuleTextDialog::RuleTextDialog()
    : LayoutOwner("RuleTextDialog", {{"m_pScrollView", &m_pScrollView}},
                  {{"onClickCloseBtn", &RuleTextDialog::onClickCloseBtn}}) {}

void RuleTextDialog::onClickCloseBtn(CCObject*) { close(); }

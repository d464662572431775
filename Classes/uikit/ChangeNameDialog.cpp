#include "ChangeNameDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "BlackWords.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleSenders.h"
#include "GUI/CCControlExtension/CCInvocation.h"
#include "cocoa/CCInteger.h"
#include "support/ccUTF8.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"
#include "tools/CCEditBoxExt.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kLayout = "ui_ccb/change_name_dialog.ccbi";
const unsigned kEmptyText = 43101;
const unsigned kTooLongText = 43102;
const unsigned kBlackWordText = 43078;
const unsigned kRenamedText = 99936;
const int kLoadingSeconds = 15;

std::string languageText(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

ChangeNameDialog* ChangeNameDialog::showWithItem(uint32_t itemId) {
    ChangeNameDialog* dialog = createWithCCBI(kLayout);
    return dialog && dialog->initWithItem(itemId) ? dialog : nullptr;
}

ChangeNameDialog::ChangeNameDialog()
    : LayoutOwner("ChangeNameDialog", {PageMember::optional("m_pEditBox", &m_pEditBox)},
                  {{}, {{"onEditClicked", &ChangeNameDialog::onEditClicked}}, {}}) {
    setOpenActionEnabled(true);
}

unsigned ChangeNameDialog::refusalOf(const char* name) {
    if (!name || !*name) return kEmptyText;
    if (ccUTF8Length(name) > kMaxLength) return kTooLongText;
    if (containsBlackWord(name)) return kBlackWordText;
    return 0;
}

bool ChangeNameDialog::initWithItem(uint32_t itemId) {
    if (!DataManager::getInstance()->findItemById(itemId)) return false;
    m_itemId = itemId;
    if (!getParent()) show();
    CCBOwner* owner = getCCBOwner();
    owner->setMenuItemTarget("m_pCloseBtn", this, menu_selector(ChangeNameDialog::onClickClose));
    owner->setMenuItemTarget("m_pCancelBtn", this, menu_selector(ChangeNameDialog::onClickClose));
    owner->setMenuItemTarget("m_pConfirmBtn", this, menu_selector(ChangeNameDialog::onConfirm));
    if (CCEditBoxExt* box = getEditBox())
        box->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    return true;
}

void ChangeNameDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void ChangeNameDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

void ChangeNameDialog::onEditClicked(CCObject*, CCControlEvent) {}

void ChangeNameDialog::onClickClose(CCObject*) { close(); }

void ChangeNameDialog::onConfirm(CCObject*) {
    CCEditBoxExt* box = getEditBox();
    if (!box) return;
    const char* name = box->getText() ? box->getText() : "";
    if (const unsigned refusal = refusalOf(name)) return showMessageTips(languageText(refusal).c_str());
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
    RoleSenders::sendChangeName(name, m_itemId);
}

NotificationHandlers<ChangeNameDialog> ChangeNameDialog::notifications() {
    return {on<kNameChanged>(&ChangeNameDialog::onNameChanged)};
}

void ChangeNameDialog::onNameChanged(engine::CCInteger* first) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    CCInteger* ret = first;
    if (!ret || ret->getValue() != 0) return;
    close();
    showMessageTips(languageText(kRenamedText).c_str());
}

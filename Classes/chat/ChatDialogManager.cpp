#include "ChatDialogManager.h"

#include "ChatDialog.h"

namespace {

const char* const kChatLayout = "ui_ccb/chat_page.ccbi";

}  // namespace

ChatDialogManager* ChatDialogManager::getInstance() {
    static ChatDialogManager instance;
    return &instance;
}

bool ChatDialogManager::openChatDialog() { return getInstance()->showChatDialog(); }

bool ChatDialogManager::showChatDialog() {
    if (m_pChatDialog && m_pChatDialog->getParent() && m_pChatDialog->isVisible()) return true;
    m_pChatDialog = ChatDialog::createWithCCBI(kChatLayout);
    if (m_pChatDialog) m_pChatDialog->show();
    return m_pChatDialog != nullptr;
}

bool ChatDialogManager::showChatDialogWithText(const char* text) {
    return showChatDialog() && m_pChatDialog && m_pChatDialog->setInputText(text);
}

bool ChatDialogManager::isChatShowing() const { return m_pChatDialog && m_pChatDialog->isVisible(); }

void ChatDialogManager::forgetChatDialog(ChatDialog* dialog) {
    if (m_pChatDialog == dialog) m_pChatDialog = nullptr;
}

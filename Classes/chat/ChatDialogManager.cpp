#include "ChatDialogManager.h"

#include "ChatDialog.h"
#include "PrivateChatDialog.h"

namespace {

const char* const kChatLayout = "ui_ccb/chat_page.ccbi";
const char* const kPrivateChatLayout = "ui_ccb/chat_private_page.ccbi";

}  // namespace

ChatDialogManager* ChatDialogManager::getInstance() {
    static ChatDialogManager instance;
    return &instance;
}

bool ChatDialogManager::openChatDialog() { return getInstance()->showChatDialog(); }

bool ChatDialogManager::showChatDialog() {
    if (m_pChatDialog && m_pChatDialog->getParent() && m_pChatDialog->isVisible()) return true;
    m_pChatDialog = ChatDialog::createWithCCBI(kChatLayout);
    if (!m_pChatDialog) return false;
    m_pChatDialog->setWindows(this);
    m_pChatDialog->show();
    return true;
}

bool ChatDialogManager::showChatDialogWithText(const char* text) {
    return showChatDialog() && m_pChatDialog && m_pChatDialog->setInputText(text);
}

bool ChatDialogManager::isChatShowing() const {
    return (m_pChatDialog && m_pChatDialog->isVisible()) || isPrivateChatShowing();
}

bool ChatDialogManager::showPrivateChatDialog(engine::CCString* name) {
    if (m_pPrivateChatDialog) m_pPrivateChatDialog->close();
    m_pPrivateChatDialog = PrivateChatDialog::createWithCCBI(kPrivateChatLayout);
    if (!m_pPrivateChatDialog) return false;
    m_pPrivateChatDialog->setWindows(this);
    m_pPrivateChatDialog->show();
    m_pPrivateChatDialog->setChatTarget(name);
    if (m_pChatDialog) m_pChatDialog->setVisible(false);
    return true;
}

void ChatDialogManager::closePrivateChatDialog() {
    PrivateChatDialog* dialog = m_pPrivateChatDialog;
    m_pPrivateChatDialog = nullptr;
    if (dialog) dialog->close();
    if (m_pChatDialog) m_pChatDialog->setVisible(true);
}

bool ChatDialogManager::isPrivateChatShowing() const {
    return m_pPrivateChatDialog && m_pPrivateChatDialog->isVisible();
}

void ChatDialogManager::forgetPrivateChatDialog(PrivateChatDialog* dialog) {
    if (m_pPrivateChatDialog == dialog) m_pPrivateChatDialog = nullptr;
}

void ChatDialogManager::forgetChatDialog(ChatDialog* dialog) {
    if (m_pChatDialog == dialog) m_pChatDialog = nullptr;
}

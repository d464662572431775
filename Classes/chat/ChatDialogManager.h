#pragma once

class ChatDialog;

// Keeps the chat window every other screen opens: one at a time, made when asked and forgotten
// when it leaves the scene.
class ChatDialogManager {
public:
    static ChatDialogManager* getInstance();
    static bool openChatDialog();

    // True when the kept dialog is up, or a new one could be shown.
    bool showChatDialog();
    // Opens the chat on its world tab with the text in the input box.
    bool showChatDialogWithText(const char* text);
    bool isChatShowing() const;

    ChatDialog* getChatDialog() const { return m_pChatDialog; }
    void forgetChatDialog(ChatDialog* dialog);

private:
    ChatDialogManager() = default;

    ChatDialog* m_pChatDialog = nullptr;
};

#pragma once

class ChatDialog;
class PrivateChatDialog;
namespace engine {
class CCString;
}

// Keeps the chat window every other screen opens and the private conversation opened over it: one
// of each at a time, made when asked and forgotten when they leave the scene. The chat window hides
// while a private conversation is open over it.
class ChatDialogManager {
public:
    static ChatDialogManager* getInstance();
    static bool openChatDialog();

    // True when the kept dialog is up, or a new one could be shown.
    bool showChatDialog();
    // Opens the chat on its world tab with the text in the input box.
    bool showChatDialogWithText(const char* text);
    // True when either dialog is up.
    bool isChatShowing() const;

    // Closes the kept conversation, opens the one with this partner and hides the chat window;
    // true when a private dialog is now kept.
    bool showPrivateChatDialog(engine::CCString* name);
    // Closes the kept conversation and shows the chat window again.
    void closePrivateChatDialog();
    bool isPrivateChatShowing() const;

    ChatDialog* getChatDialog() const { return m_pChatDialog; }
    PrivateChatDialog* getPrivateChatDialog() const { return m_pPrivateChatDialog; }
    void forgetChatDialog(ChatDialog* dialog);
    void forgetPrivateChatDialog(PrivateChatDialog* dialog);

private:
    ChatDialogManager() = default;

    ChatDialog* m_pChatDialog = nullptr;
    PrivateChatDialog* m_pPrivateChatDialog = nullptr;
};

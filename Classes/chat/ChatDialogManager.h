#pragma once

#include "IChatWindows.h"

class ChatDialog;
class PrivateChatDialog;
namespace engine {
class CCString;
}

// Keeps the chat window every other screen opens and the private conversation opened over it: one
// of each at a time, made when asked and forgotten when they leave the scene. The chat window hides
// while a private conversation is open over it.
class ChatDialogManager : public IChatWindows {
public:
    static ChatDialogManager* getInstance();
    static bool openChatDialog();

    // True when the kept dialog is up, or a new one could be shown.
    bool showChatDialog();
    // Opens the chat on its world tab with the text in the input box.
    bool showChatDialogWithText(const char* text);
    // True when either dialog is up.
    bool isChatShowing() const;

    bool showPrivateChatDialog(engine::CCString* name) override;
    void closePrivateChatDialog() override;
    bool isPrivateChatShowing() const override;

    ChatDialog* getChatDialog() const { return m_pChatDialog; }
    PrivateChatDialog* getPrivateChatDialog() const { return m_pPrivateChatDialog; }
    void forgetChatDialog(ChatDialog* dialog) override;
    void forgetPrivateChatDialog(PrivateChatDialog* dialog) override;

private:
    ChatDialogManager() = default;

    ChatDialog* m_pChatDialog = nullptr;
    PrivateChatDialog* m_pPrivateChatDialog = nullptr;
};

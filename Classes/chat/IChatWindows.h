#pragma once

class ChatDialog;
class PrivateChatDialog;
namespace engine {
class CCString;
}

// What the chat dialogs ask of the keeper that opened them: the private conversation opened over
// the chat window and closed again, and their leaving the scene.
class IChatWindows {
public:
    // Closes the kept conversation, opens the one with this partner and hides the chat window;
    // true when a private dialog is now kept.
    virtual bool showPrivateChatDialog(engine::CCString* name) = 0;
    // Closes the kept conversation and shows the chat window again.
    virtual void closePrivateChatDialog() = 0;
    virtual bool isPrivateChatShowing() const = 0;
    virtual void forgetChatDialog(ChatDialog* dialog) = 0;
    virtual void forgetPrivateChatDialog(PrivateChatDialog* dialog) = 0;

protected:
    ~IChatWindows() = default;
};

#pragma once

class ChatInfo;
namespace engine {
class CCString;
}

// What a chat row asks of the dialog that lists it.
class ChatDialogDelegate {
public:
    // The line of the row, or null.
    virtual ChatInfo* getChatInfo(unsigned index) = 0;
    // True when the rows are private conversations (one a partner), false for single lines.
    virtual bool isPrivateList() = 0;
    // Opens the private conversation with this partner.
    virtual void openConversation(engine::CCString* partner) = 0;

protected:
    ~ChatDialogDelegate() = default;
};

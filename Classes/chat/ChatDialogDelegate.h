#pragma once

class ChatInfo;

// What a chat row asks of the dialog that lists it.
class ChatDialogDelegate {
public:
    // The line of the row, or null.
    virtual ChatInfo* getChatInfo(unsigned index) = 0;
    // True when the rows are private conversations (one a partner), false for single lines.
    virtual bool isPrivateList() = 0;

protected:
    ~ChatDialogDelegate() = default;
};

#pragma once

#include <string>

#include "cocoa/CCObject.h"

namespace brel {
class S2C_Chat;
}
namespace engine {
class CCArray;
class CCDictionary;
class CCString;
}  // namespace engine
class ChatInfo;

// Every chat message in capped per-channel lists, the private conversations with their unread
// flags, the sender names by id, and the display line of each message in rich-text markup.
class ChatModel : public engine::CCObject {
public:
    enum Channel { kPrivate = 1, kWorld = 2, kClan = 3 };

    static ChatModel* getInstance();
    // The re-login reset: the next getInstance starts empty.
    static void destroyInstance();

    ~ChatModel() override;

    // Stores the message and returns its display line (autoreleased).
    engine::CCString* addChat(const brel::S2C_Chat& message);

    // The avatar of the other player of a conversation: the hero of the first message in it that
    // the player did not send, else hero 128's; "" when the table has neither.
    std::string getConversationAvatarIcon(const std::string& name) const;
    bool isConversationUnread(const std::string& name) const;
    bool hasUnreadConversation() const;
    void markConversationRead(const std::string& name);
    void removeConversation(const std::string& name);

    engine::CCArray* world_messages;
    engine::CCArray* private_messages;
    engine::CCArray* clan_messages;
    engine::CCArray* all_messages;
    engine::CCDictionary* conversations;
    engine::CCDictionary* unread_conversations;
    engine::CCDictionary* sender_names;
    bool has_unread_private = false;
    bool has_new_message = false;

private:
    ChatModel();
    std::string displayLine(const ChatInfo& info, bool mine) const;
    void file(ChatInfo* info);
};

#pragma once

#include <cstdint>

#include "cocoa/CCObject.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// Applies the game server's messages to the client's stores. Each feature defines the receivers
// of its messages in this namespace, beside the store they update, and puts them into the
// dispatcher's table with its own registration call.
namespace GameHandler {

// The handler itself: the selected role and the initial request burst.
class Instance : public engine::CCObject {
public:
    // Loads the player's state after a role was selected or created, and again on return to the
    // foreground; sends without waiting for any reply.
    void sendInitRequests();

    uint32_t getRoleId() const { return m_roleId; }
    void setRoleId(uint32_t roleId) { m_roleId = roleId; }

private:
    uint32_t m_roleId = 0;
};

Instance* getInstance();

// Parses a received body; false when it is malformed, truncated or lacks a required field.
bool parse(const char* body, int length, google::protobuf::MessageLite& message);
// True for result 0; any other result is shown on the error display.
bool succeeded(int ret);

}  // namespace GameHandler

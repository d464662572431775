#pragma once

class MessageDispatcher;

// Chat lines and the result of sending one.
namespace GameHandler {

void recvChat_Request(const char* body, int length);
void recvChat(const char* body, int length);

}  // namespace GameHandler

void registerChatReceivers(MessageDispatcher& dispatcher);

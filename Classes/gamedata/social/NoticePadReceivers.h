#pragma once

class MessageDispatcher;

namespace GameHandler {

void recvGetNoticePad(const char* body, int length);

}  // namespace GameHandler

// The notice pad's receiver: the server's list into the notice pad's store.
void registerNoticePadReceivers(MessageDispatcher& dispatcher);

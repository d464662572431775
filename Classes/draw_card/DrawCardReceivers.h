#pragma once

class MessageDispatcher;

// The card-draw offers.
namespace GameHandler {

void recvGetDrawCardStatus(const char* body, int length);

}  // namespace GameHandler

void registerDrawCardReceivers(MessageDispatcher& dispatcher);

#pragma once

class MessageDispatcher;

// The notices of the notice line.
namespace GameHandler {

void recvNotice(const char* body, int length);

}  // namespace GameHandler

void registerNoticeReceivers(MessageDispatcher& dispatcher);

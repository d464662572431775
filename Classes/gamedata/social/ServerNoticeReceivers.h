#pragma once

class MessageDispatcher;

// The notices the game server pushes: queued on the banner by their priority.
namespace GameHandler {

void recvServerNoticeData(const char* body, int length);

}  // namespace GameHandler

void registerServerNoticeReceivers(MessageDispatcher& dispatcher);

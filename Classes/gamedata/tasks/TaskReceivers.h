#pragma once

class MessageDispatcher;

// The task list, new tasks and the result of a task battle.
namespace GameHandler {

void recvTaskList(const char* body, int length);
void recvExecuteTask(const char* body, int length);
void recvAddTask(const char* body, int length);

}  // namespace GameHandler

void registerTaskReceivers(MessageDispatcher& dispatcher);

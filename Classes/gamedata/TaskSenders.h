// SenderWrapper's senders defined in TaskSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendTaskList();
int sendExecuteTask(uint32_t id);

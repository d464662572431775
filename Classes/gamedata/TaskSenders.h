#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/TaskReceivers.cpp read.
class TaskSenders {
public:
    static int sendTaskList();
    static int sendExecuteTask(uint32_t id);
};

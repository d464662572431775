#include "TaskSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int TaskSenders::sendTaskList() {
    brel::C2S_TaskList message;
    return SenderWrapper::getInstance()->send(message);
}

int TaskSenders::sendExecuteTask(uint32_t id) {
    brel::C2S_ExecuteTask message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

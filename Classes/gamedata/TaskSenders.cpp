#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/TaskReceivers.cpp read.

int SenderWrapper::sendTaskList() {
    brel::C2S_TaskList message;
    return send(brel::ID_C2S_TaskList, message);
}

int SenderWrapper::sendExecuteTask(uint32_t id) {
    brel::C2S_ExecuteTask message;
    message.set_id(id);
    return send(brel::ID_C2S_ExecuteTask, message);
}

#include "TaskReceivers.h"

#include "GameHandler.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "TaskModel.h"
#include "brel.pb.h"

namespace {

const unsigned kRetError = 1;
const unsigned kTaskFailedText = 11003;

}  // namespace

namespace GameHandler {

void recvTaskList(const char* body, int length) {
    brel::S2C_TaskList message;
    if (!parse(body, length, message)) return;
    TaskModel* tasks = TaskModel::getInstance();
    for (const auto& task : message.tasks()) tasks->updateTaskFromMessage(task);
    tasks->onTaskListLoaded();
    tasks->refreshChapterAndMapStatus();
    Payloads::post<kTaskListLoaded>();
}

void recvExecuteTask(const char* body, int length) {
    brel::S2C_ExecuteTask message;
    if (!parse(body, length, message)) return;
    if (message.ret() == kRetError) {
        GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(kTaskFailedText));
        Payloads::post<kTaskExecuteFailed>();
        return;
    }
    if (!succeeded(int(message.ret()))) {
        Payloads::post<kTaskExecuteFailed>();
        return;
    }
    bool bossAtFirstDifficulty = false;
    TaskModel::getInstance()->applyExecuteResult(message, bossAtFirstDifficulty);
    if (IBattleStarter* battles = GameServices::battles()) battles->playExecuteTask(message, bossAtFirstDifficulty);
    Payloads::post<kTaskExecuted>();
}

void recvAddTask(const char* body, int length) {
    brel::S2C_AddTask message;
    if (!parse(body, length, message)) return;
    TaskModel* tasks = TaskModel::getInstance();
    for (const auto& task : message.task()) tasks->updateTaskFromMessage(task);
    tasks->refreshChapterAndMapStatus();
}

}  // namespace GameHandler

void registerTaskReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_TaskList, &GameHandler::recvTaskList},
        {brel::ID_S2C_ExecuteTask, &GameHandler::recvExecuteTask},
        {brel::ID_S2C_AddTask, &GameHandler::recvAddTask},
    });
}

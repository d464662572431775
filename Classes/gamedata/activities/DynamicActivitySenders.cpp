#include "DynamicActivitySenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int DynamicActivitySenders::sendEnterActivitiesUI() {
    brel::C2S_EnterActivitiesUI message;
    return SenderWrapper::getInstance()->send(message);
}

int DynamicActivitySenders::sendEnterActivityUI(uint32_t id) {
    brel::C2S_EnterActivityUI message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int DynamicActivitySenders::sendConfigurableActivityState(uint32_t id) {
    brel::C2S_ConfigurableActivityState message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int DynamicActivitySenders::sendGetConfigurableActivityReward(uint32_t id, uint32_t branch_id) {
    brel::C2S_GetConfigurableActivityReward message;
    message.set_id(id);
    message.set_branch_id(branch_id);
    return SenderWrapper::getInstance()->send(message);
}

#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/DynamicActivityReceivers.cpp read.

int SenderWrapper::sendEnterActivitiesUI() {
    brel::C2S_EnterActivitiesUI message;
    return send(brel::ID_C2S_EnterActivitiesUI, message);
}

int SenderWrapper::sendEnterActivityUI(uint32_t id) {
    brel::C2S_EnterActivityUI message;
    message.set_id(id);
    return send(brel::ID_C2S_EnterActivityUI, message);
}

int SenderWrapper::sendConfigurableActivityState(uint32_t id) {
    brel::C2S_ConfigurableActivityState message;
    message.set_id(id);
    return send(brel::ID_C2S_ConfigurableActivityState, message);
}

int SenderWrapper::sendGetConfigurableActivityReward(uint32_t id, uint32_t branch_id) {
    brel::C2S_GetConfigurableActivityReward message;
    message.set_id(id);
    message.set_branch_id(branch_id);
    return send(brel::ID_C2S_GetConfigurableActivityReward, message);
}

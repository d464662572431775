#include "DynamicActivityReceivers.h"

#include "DynamicActivityModel.h"
#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace {

// A failed result is shown and not applied; the result is announced either way.
template <int Id, class Reply, class Apply>
void receive(const char* body, int length, Apply apply) {
    Reply message;
    if (!GameHandler::parse(body, length, message)) return;
    if (GameHandler::succeeded(int(message.ret()))) apply(*DynamicActivityModel::getInstance(), message);
    Payloads::post<Id>(engine::CCInteger::create(int(message.ret())));
}

}  // namespace

namespace GameHandler {

void recvEnterActivitiesUI(const char* body, int length) {
    receive<kActivitiesListed, brel::S2C_EnterActivitiesUI>(
        body, length, [](DynamicActivityModel& model, const auto& m) { model.updateActivityList(m); });
}

void recvEnterActivityUI(const char* body, int length) {
    receive<kActivityDetailed, brel::S2C_EnterActivityUI>(
        body, length, [](DynamicActivityModel& model, const auto& m) { model.updateActivityDetail(m); });
}

void recvConfigurableActivityState(const char* body, int length) {
    receive<kActivityStated, brel::S2C_ConfigurableActivityState>(
        body, length, [](DynamicActivityModel& model, const auto& m) { model.updateActivityState(m); });
}

void recvGetConfigurableActivityReward(const char* body, int length) {
    receive<kActivityRewarded, brel::S2C_GetConfigurableActivityReward>(
        body, length, [](DynamicActivityModel& model, const auto& m) { model.onGetReward(m); });
}

}  // namespace GameHandler

void registerDynamicActivityReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_EnterActivitiesUI, &GameHandler::recvEnterActivitiesUI},
        {brel::ID_S2C_EnterActivityUI, &GameHandler::recvEnterActivityUI},
        {brel::ID_S2C_ConfigurableActivityState, &GameHandler::recvConfigurableActivityState},
        {brel::ID_S2C_GetConfigurableActivityReward, &GameHandler::recvGetConfigurableActivityReward},
    });
}

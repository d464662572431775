#include "BloodBattleReceivers.h"

#include "BloodBattleDataManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"

namespace {

BloodBattleDataManager* store() { return BloodBattleDataManager::getInstance(); }

template <class Reply>
void receiveBuff(const char* body, int length) {
    Reply message;
    if (!GameHandler::parse(body, length, message) || !GameHandler::succeeded(int(message.ret()))) return;
    store()->setChosenBuffId(int(message.id()));
    Payloads::post<kBloodBattleBuffChosen>();
}

// The battle is handed to the builder, and the win is kept for the pages.
template <class Reply, class Play>
void receiveResult(const char* body, int length, Play play) {
    Reply message;
    if (!GameHandler::parse(body, length, message) || !GameHandler::succeeded(int(message.ret()))) return;
    if (IBattleStarter* battles = GameServices::battles()) play(*battles, message);
    store()->setLastBattleWon(message.is_win());
}

}  // namespace

namespace GameHandler {

void recvDeadBattleInfo(const char* body, int length) {
    brel::S2C_DeadBattleInfo message;
    if (!parse(body, length, message)) return;
    store()->updateInfo(message);
    Payloads::post<kBloodBattleRecordChanged>();
}

void recvDeadBattleInfoEx(const char* body, int length) {
    brel::S2C_DeadBattleInfoEx message;
    if (!parse(body, length, message)) return;
    store()->updateInfoEx(message);
    Payloads::post<kBloodBattleRecordExChanged>();
}

void recvSetDeadBattleBuffId(const char* body, int length) { receiveBuff<brel::S2C_SetDeadBattleBuffId>(body, length); }

void recvSetDeadBattleBuffIdEx(const char* body, int length) {
    receiveBuff<brel::S2C_SetDeadBattleBuffIdEx>(body, length);
}

void recvDeadBattleSort(const char* body, int length) {
    brel::S2C_DeadBattleSort message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    store()->clearRankList();
    for (const auto& info : message.info()) store()->addRankRoleInfo(info);
    Payloads::post<kBloodBattleRankingChanged>();
}

void recvDeadBattleResult(const char* body, int length) {
    receiveResult<brel::S2C_DeadBattleResult>(
        body, length, [](IBattleStarter& battles, const auto& m) { battles.playDeadBattleResult(m); });
}

void recvDeadBattleResultEx(const char* body, int length) {
    receiveResult<brel::S2C_DeadBattleResultEx>(
        body, length, [](IBattleStarter& battles, const auto& m) { battles.playDeadBattleResultEx(m); });
}

// The new token count of the reply is not kept: the item messages carry it.
void recvUseDeadBattleBraveToken(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_UseDeadBattleBraveToken message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    Payloads::post<kBraveTokenUsed>();
}

}  // namespace GameHandler

void registerBloodBattleReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_DeadBattleInfo, &GameHandler::recvDeadBattleInfo},
        {brel::ID_S2C_DeadBattleInfoEx, &GameHandler::recvDeadBattleInfoEx},
        {brel::ID_S2C_SetDeadBattleBuffId, &GameHandler::recvSetDeadBattleBuffId},
        {brel::ID_S2C_SetDeadBattleBuffIdEx, &GameHandler::recvSetDeadBattleBuffIdEx},
        {brel::ID_S2C_DeadBattleSort, &GameHandler::recvDeadBattleSort},
        {brel::ID_S2C_DeadBattleResult, &GameHandler::recvDeadBattleResult},
        {brel::ID_S2C_DeadBattleResultEx, &GameHandler::recvDeadBattleResultEx},
        {brel::ID_S2C_UseDeadBattleBraveToken, &GameHandler::recvUseDeadBattleBraveToken},
    });
}

#include "DungeonReceivers.h"

#include "DungeonManager.h"
#include "EliteDungeonManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "brel.pb.h"

namespace {

const unsigned kResetDoneText = 22014;

template <typename Reply, typename Manager>
void receiveList(const char* body, int length, Manager* manager) {
    Reply message;
    if (GameHandler::parse(body, length, message) && GameHandler::succeeded(int(message.ret())))
        manager->setDungeonList(message);
}

// An add or set message, then the page's notification.
template <typename Reply, typename Manager, typename Progress>
void receiveChanges(const char* body, int length, Manager* manager, void (Progress::*apply)(const Reply&),
                    int notification) {
    Reply message;
    if (!GameHandler::parse(body, length, message)) return;
    (manager->*apply)(message);
    Notification::postEmpty(notification);
}

template <typename Reply, typename Manager>
void receivePrice(const char* body, int length, Manager* manager) {
    Reply message;
    if (GameHandler::parse(body, length, message) && GameHandler::succeeded(int(message.ret())))
        manager->setResetPrice(int(message.gold()));
}

template <typename Reply, typename Manager>
void receiveReset(const char* body, int length, Manager* manager) {
    Reply message;
    if (!GameHandler::parse(body, length, message) || !GameHandler::succeeded(int(message.ret()))) return;
    GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(kResetDoneText));
    manager->notifyResetDone();
}

// A fought copy: the battle manager builds its battle scene, then the page hears of it.
template <typename Reply>
void receiveBattle(const char* body, int length, void (IBattleStarter::*play)(const Reply&), int notification) {
    Reply message;
    if (!GameHandler::parse(body, length, message) || !GameHandler::succeeded(int(message.ret()))) return;
    if (IBattleStarter* battles = GameServices::battles()) (battles->*play)(message);
    Notification::postEmpty(notification);
}

qorv::DungeonManager* normal() { return qorv::DungeonManager::getInstance(); }
EliteDungeonManager* elite() { return EliteDungeonManager::getInstance(); }

}  // namespace

namespace GameHandler {

void recvGetDungeon(const char* body, int length) { receiveList<brel::S2C_GetDungeon>(body, length, normal()); }

void recvAddDungeon(const char* body, int length) {
    receiveChanges(body, length, normal(), &qorv::DungeonManager::addDungeons, kAddedNormal);
}

void recvSetDungeon(const char* body, int length) {
    receiveChanges(body, length, normal(), &qorv::DungeonManager::setDungeons, kSetNormal);
}

void recvGetResetDungeonPrice(const char* body, int length) {
    receivePrice<brel::S2C_GetResetDungeonPrice>(body, length, normal());
}

void recvExecuteDungeon(const char* body, int length) {
    receiveBattle(body, length, &IBattleStarter::playExecuteDungeon, kFoughtNormal);
}

void recvResetDungeon(const char* body, int length) { receiveReset<brel::S2C_ResetDungeon>(body, length, normal()); }

void recvGetDungeonEx(const char* body, int length) { receiveList<brel::S2C_GetDungeonEx>(body, length, elite()); }

void recvAddDungeonEx(const char* body, int length) {
    receiveChanges(body, length, elite(), &EliteDungeonManager::addDungeons, kAddedElite);
}

void recvSetDungeonEx(const char* body, int length) {
    receiveChanges(body, length, elite(), &EliteDungeonManager::setDungeons, kSetElite);
}

void recvGetResetDungeonPriceEx(const char* body, int length) {
    receivePrice<brel::S2C_GetResetDungeonPriceEx>(body, length, elite());
}

void recvExecuteDungeonEx(const char* body, int length) {
    receiveBattle(body, length, &IBattleStarter::playExecuteDungeonEx, kFoughtElite);
}

void recvResetDungeonEx(const char* body, int length) { receiveReset<brel::S2C_ResetDungeonEx>(body, length, elite()); }

}  // namespace GameHandler

void registerDungeonReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetDungeon, &recvGetDungeon},
        {brel::ID_S2C_AddDungeon, &recvAddDungeon},
        {brel::ID_S2C_SetDungeon, &recvSetDungeon},
        {brel::ID_S2C_GetResetDungeonPrice, &recvGetResetDungeonPrice},
        {brel::ID_S2C_ExecuteDungeon, &recvExecuteDungeon},
        {brel::ID_S2C_ResetDungeon, &recvResetDungeon},
        {brel::ID_S2C_GetDungeonEx, &recvGetDungeonEx},
        {brel::ID_S2C_AddDungeonEx, &recvAddDungeonEx},
        {brel::ID_S2C_SetDungeonEx, &recvSetDungeonEx},
        {brel::ID_S2C_GetResetDungeonPriceEx, &recvGetResetDungeonPriceEx},
        {brel::ID_S2C_ExecuteDungeonEx, &recvExecuteDungeonEx},
        {brel::ID_S2C_ResetDungeonEx, &recvResetDungeonEx},
    });
}

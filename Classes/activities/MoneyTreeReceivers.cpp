#include "MoneyTreeReceivers.h"

#include "ActivityDataManager.h"
#include "DataManager.h"
#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "RoleMoneyTreeDataManager.h"
#include "brel.pb.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

namespace {

const int kMoneyTreeTag = 4;

void recountBadges() { ActivityDataManager::getInstance()->refreshActivityStates(kMoneyTreeTag, 0); }

}  // namespace

namespace GameHandler {

void recvGetMoneyTreeInfo(const char* body, int length) {
    brel::S2C_GetMoneyTreeInfo message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    for (const auto& tree : message.money_tree_datas())
        RoleMoneyTreeDataManager::getInstance()->updateMoneyTreeInfo(tree);
    Payloads::post<kMoneyTreesReported>();
    recountBadges();
}

// The page keeps the watered tree's count itself.
void recvWaterMoneyTree(const char* body, int length) {
    brel::S2C_WaterMoneyTree message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    engine::CCDictionary* watering = engine::CCDictionary::create();
    Payloads::putInteger(watering, "role_id", int(message.dst_role_id()));
    if (message.has_left_count()) Payloads::putInteger(watering, "left_count", int(message.left_count()));
    if (message.has_money()) Payloads::putInteger(watering, "money", int(message.money()));
    Payloads::post<kMoneyTreeWatered>(watering);
    recountBadges();
}

// A failure is the page's to show.
void recvGetMoneyTreeAward(const char* body, int length) {
    brel::S2C_GetMoneyTreeAward message;
    if (!parse(body, length, message)) return;
    if (message.ret() == 0)
        RoleMoneyTreeDataManager::getInstance()->resetMoneyTree(DataManager::getInstance()->getRoleInfo().id);
    Payloads::post<kActivityFinished>(engine::CCInteger::create(int(message.ret())));
    recountBadges();
}

}  // namespace GameHandler

void registerMoneyTreeReceivers(MessageDispatcher& dispatcher) {
    ActivityDataManager::setMoneyTreeCount(RoleMoneyTreeDataManager::getInstance());
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetMoneyTreeInfo, &GameHandler::recvGetMoneyTreeInfo},
        {brel::ID_S2C_WaterMoneyTree, &GameHandler::recvWaterMoneyTree},
        {brel::ID_S2C_GetMoneyTreeAward, &GameHandler::recvGetMoneyTreeAward},
    });
}

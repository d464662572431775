#include "LootReceivers.h"

#include "GameHandler.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "LootDataManager.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"

namespace GameHandler {

void onGetLootRole(const char* body, int length) {
    brel::S2C_GetLootRole message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    LootDataManager::getInstance()->setLootRoles(message);
}

void recvLoot(const char* body, int length) {
    brel::S2C_Loot message;
    if (!parse(body, length, message)) return;
    if (message.ret() == brel::RET_PHYSICAL_IS_NOT_ENOUGH) {
        Payloads::post<kPhysicalTooLow>();
        return;
    }
    if (!succeeded(int(message.ret()))) return;
    if (IBattleStarter* battles = GameServices::battles()) battles->playLoot(message);
}

}  // namespace GameHandler

void registerLootReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetLootRole, &GameHandler::onGetLootRole},
        {brel::ID_S2C_Loot, &GameHandler::recvLoot},
    });
}

#include "GuardGodnessReceivers.h"

#include "GameHandler.h"
#include "GameServices.h"
#include "GuardGodnessDataManager.h"
#include "IBattleStarter.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"

namespace GameHandler {

// The stage is stored whatever the result says.
void recvGGBattleInfo(const char* body, int length) {
    brel::S2C_GGBattleInfo message;
    if (!parse(body, length, message)) return;
    GuardGodnessDataManager* store = GuardGodnessDataManager::getInstance();
    store->updateBattleInfo(message);
    Payloads::post<kGuardGoddessInfo>(nullptr, nullptr, false, store->getBattleInfo());
}

// The battle builder shows a failed result itself.
void recvGGBattleResult(const char* body, int length) {
    brel::S2C_GGBattleResult message;
    if (!parse(body, length, message)) return;
    if (IBattleStarter* battles = GameServices::battles()) battles->playGGBattleResult(message);
    Payloads::post<kGuardGoddessFought>();
    GameServices::ui().hideLoadingPage();
}

}  // namespace GameHandler

void registerGuardGodnessReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GGBattleInfo, &GameHandler::recvGGBattleInfo},
        {brel::ID_S2C_GGBattleResult, &GameHandler::recvGGBattleResult},
    });
}

#include "RankReceivers.h"

#include "CostRankDataManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "RankDataManager.h"
#include "brel.pb.h"

namespace GameHandler {

void recvRoleLevelRankSort(const char* body, int length) {
    brel::S2C_RoleLevelRankSort message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    RankDataManager* ranks = RankDataManager::getInstance();
    ranks->reset();
    for (const auto& info : message.info()) ranks->addRoleLevelRank(info);
    Payloads::post<kLevelRankingChanged>();
}

void recvGetSeptSort(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_GetSeptSort message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    RankDataManager* ranks = RankDataManager::getInstance();
    ranks->clearSeptRanking();
    for (const auto& sept : message.sept()) ranks->addSeptRank(sept);
    Payloads::post<kSeptRankingChanged>();
}

void recvCostSortList(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_CostSortList message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    CostRankDataManager* ranks = CostRankDataManager::getInstance();
    ranks->clear();
    for (const auto& info : message.info()) ranks->addRoleInfo(info);
    Payloads::post<kCostRankingChanged>();
}

}  // namespace GameHandler

void registerRankReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_RoleLevelRankSort, &GameHandler::recvRoleLevelRankSort},
        {brel::ID_S2C_GetSeptSort, &GameHandler::recvGetSeptSort},
        {brel::ID_S2C_CostSortList, &GameHandler::recvCostSortList},
    });
}

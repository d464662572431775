#include "WorldBossReceivers.h"

#include "ActivityReceivers.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "PresentationHelpers.h"
#include "QorvLanguage.h"
#include "WorldBossSenders.h"
#include "WorldBossManager.h"
#include "brel.pb.h"
#include "platform/CCLog.h"

namespace {

const unsigned kBattleOpensText = 45079;
// The activity notice of this type tells that the world boss's battle changed.
const uint32_t kWorldBossNotice = 2;

WorldBossManager* store() { return WorldBossManager::getInstance(); }
void hideLoadingPage() { GameServices::ui().hideLoadingPage(); }
// The battle's record goes with the post, so the pages draw from it.
void postBattle() { Payloads::post<kWorldBossInfo>(nullptr, nullptr, false, store()->getWorldBossBattleInfo()); }

}  // namespace

namespace GameHandler {

// The loading page stays for the battle page unless the answer is a failure.
void recvGetWorldBossBattleInfo(const char* body, int length) {
    brel::S2C_GetWorldBossBattleInfo message;
    if (!parse(body, length, message)) return;
    if (message.ret() != 0) {
        hideLoadingPage();
        succeeded(int(message.ret()));
        return;
    }
    store()->setBattleInfo(message);
    engine::CCLog("%s", "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!,we receive world boss battle info, becareful");
    postBattle();
}

void recvUpdateWorldBossBattleInfo(const char* body, int length) {
    hideLoadingPage();
    brel::S2C_UpdateWorldBossBattleInfo message;
    if (!parse(body, length, message)) return;
    store()->updateBattleInfo(message);
    postBattle();
}

void recvKillWorldBossBattle(const char* body, int length) {
    hideLoadingPage();
    brel::S2C_KillWorldBossBattle message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    store()->getWorldBossBattleInfo()->setBattleCd(message.battle_cd());
    if (IBattleStarter* battles = GameServices::battles()) battles->playKillWorldBossBattle(message);
    Payloads::post<kWorldBossFought>();
}

void recvGetWorldBossBattleStatic(const char* body, int length) {
    hideLoadingPage();
    brel::S2C_GetWorldBossBattleStatic message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    store()->clearFinalRanking();
    for (const auto& sort : message.sort_info()) store()->addFinalRanking(sort);
    store()->sortFinalRanking();
    Payloads::post<kWorldBossStatistics>();
}

// Observers hear of the end on the next frame, once the store has changed.
void recvEndWorldBossBattleInfo(const char* body, int length) {
    hideLoadingPage();
    brel::S2C_EndWorldBossBattleInfo message;
    if (!parse(body, length, message)) return;
    WorldBossBattleInfo* info = store()->getWorldBossBattleInfo();
    info->setBattleCd(0);
    info->setRemainTime(0);
    info->setBattleFlag(0);
    store()->setBattleEnded(true);
    info->setIsAward(message.is_award() != 0);
    Payloads::post<kWorldBossEnded>(nullptr, nullptr, true);
}

// The claimed award of the last battle, in the dialog with only its OK button.
void recvGetWorldBossBattleLastAward(const char* body, int length) {
    hideLoadingPage();
    brel::S2C_GetWorldBossBattleLastAward message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    GameServices::ui().showConfirmDialog(worldBossLastAwardText(message));
    store()->getWorldBossBattleInfo()->setIsAward(false);
    Payloads::post<kWorldBossLastAwardClaimed>();
}

void recvWorldBossBattleNotify(const char* body, int length) {
    hideLoadingPage();
    brel::S2C_WorldBossBattleNotify message;
    if (!parse(body, length, message)) return;
    GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(kBattleOpensText));
    WorldBossSenders::sendGetWorldBossBattleInfo();
}

}  // namespace GameHandler

void registerWorldBossReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetWorldBossBattleInfo, &GameHandler::recvGetWorldBossBattleInfo},
        {brel::ID_S2C_UpdateWorldBossBattleInfo, &GameHandler::recvUpdateWorldBossBattleInfo},
        {brel::ID_S2C_KillWorldBossBattle, &GameHandler::recvKillWorldBossBattle},
        {brel::ID_S2C_GetWorldBossBattleStatic, &GameHandler::recvGetWorldBossBattleStatic},
        {brel::ID_S2C_EndWorldBossBattleInfo, &GameHandler::recvEndWorldBossBattleInfo},
        {brel::ID_S2C_GetWorldBossBattleLastAward, &GameHandler::recvGetWorldBossBattleLastAward},
        {brel::ID_S2C_WorldBossBattleNotify, &GameHandler::recvWorldBossBattleNotify},
    });
    GameHandler::setActivityNoticeReaction(kWorldBossNotice, [] { WorldBossSenders::sendGetWorldBossBattleInfo(); });
}

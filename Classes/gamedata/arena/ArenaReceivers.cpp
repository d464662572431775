#include "ArenaReceivers.h"

#include "ArenaAwardInfo.h"
#include "ArenaDataManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace {

const unsigned kChallengeRefusedText = 29001;
const unsigned kResetRefusedText = 17006;

void tip(unsigned textId) { GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(textId)); }

}  // namespace

namespace GameHandler {

void recvGetArena(const char* body, int length) {
    brel::S2C_GetArena message;
    if (!parse(body, length, message)) return;
    ArenaDataManager* arena = ArenaDataManager::getInstance();
    arena->updateArenaInfo(message.arena());
    Payloads::post<kArenaChanged>(nullptr, nullptr, false, arena->getArenaInfo());
}

void recvGetArenaRole(const char* body, int length) {
    brel::S2C_GetArenaRole message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    ArenaDataManager::getInstance()->updateOpponents(message);
    Payloads::post<kOpponentsChanged>();
}

void recvArena(const char* body, int length) {
    brel::S2C_Arena message;
    if (!parse(body, length, message)) return;
    if (message.ret() != 0) {
        tip(kChallengeRefusedText);
        return;
    }
    if (IBattleStarter* battles = GameServices::battles()) battles->playArena(message);
    Payloads::post<kArenaFought>();
}

void recvReceiveArenaAward(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_ReceiveArenaAward message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    if (message.has_card() && message.card_size() == 1)
        GameServices::ui().showAwardScene(int(message.card().type()), int(message.card().id()), int(message.item_id()));
    Payloads::post<kArenaAwardReceived>(ArenaAwardInfo::create(message));
}

void recvGetRanking(const char* body, int length) {
    brel::S2C_GetRanking message;
    if (!parse(body, length, message)) return;
    ArenaDataManager::getInstance()->updateRanking(message);
    Payloads::post<kArenaRankingChanged>();
}

void recvGetArenaAward(const char* body, int length) {
    brel::S2C_GetArenaAward message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    if (message.has_arena_award_info_id())
        Payloads::post<kArenaAwardState>(engine::CCInteger::create(int(message.arena_award_info_id())));
}

void recvGetRemainingArenaAwardDuration(const char* body, int length) {
    brel::S2C_GetRemainingArenaAwardDuration message;
    if (!parse(body, length, message) || message.ret() != 0 || !message.has_duration()) return;
    Payloads::post<kArenaAwardDuration>(engine::CCInteger::create(int(message.duration())));
}

void recvGetResetArenaCooldownPrice(const char* body, int length) {
    brel::S2C_GetResetArenaCooldownPrice message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    ArenaDataManager::getInstance()->setResetCooldownPrice(int(message.gold()));
}

void recvResetArenaCooldown(const char* body, int length) {
    brel::S2C_ResetArenaCooldown message;
    if (!parse(body, length, message)) return;
    if (message.ret() != 0) {
        tip(kResetRefusedText);
        return;
    }
    ArenaDataManager::getInstance()->resetCooldown();
    Payloads::post<kArenaCooldownReset>();
}

}  // namespace GameHandler

void registerArenaReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetArena, &recvGetArena},
        {brel::ID_S2C_GetArenaRole, &recvGetArenaRole},
        {brel::ID_S2C_Arena, &recvArena},
        {brel::ID_S2C_ReceiveArenaAward, &recvReceiveArenaAward},
        {brel::ID_S2C_GetRanking, &recvGetRanking},
        {brel::ID_S2C_GetArenaAward, &recvGetArenaAward},
        {brel::ID_S2C_GetRemainingArenaAwardDuration, &recvGetRemainingArenaAwardDuration},
        {brel::ID_S2C_GetResetArenaCooldownPrice, &recvGetResetArenaCooldownPrice},
        {brel::ID_S2C_ResetArenaCooldown, &recvResetArenaCooldown},
    });
}

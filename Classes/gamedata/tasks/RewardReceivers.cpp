#include "RewardReceivers.h"

#include "AwardModel.h"
#include "FreePickCardModel.h"
#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "SevenGiftDataManager.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace {

// "gold", "money", "card", "item_id" and "item_size", each when the reply carries it.
template <class Award>
engine::CCDictionary* awardOf(const Award& message) {
    engine::CCDictionary* award = engine::CCDictionary::create();
    if (message.has_gold()) Payloads::putInteger(award, "gold", int(message.gold()));
    if (message.has_money()) Payloads::putInteger(award, "money", int(message.money()));
    if (message.has_card()) award->setObject(Payloads::cardDictionary(message.card()), "card");
    if (message.has_item_id()) Payloads::putInteger(award, "item_id", int(message.item_id()));
    if (message.has_item_size()) Payloads::putInteger(award, "item_size", int(message.item_size()));
    return award;
}

// "times" (the moments of the free draws, as text), "timer" when sent, "statuses".
engine::CCDictionary* loginRewardOf(const brel::S2C_LoginReward& message) {
    engine::CCDictionary* reward = engine::CCDictionary::create();
    engine::CCArray* times = engine::CCArray::create();
    for (uint32_t time : message.times()) times->addObject(engine::CCString::createWithFormat("%u", time));
    reward->setObject(times, "times");
    if (message.has_timer()) Payloads::putInteger(reward, "timer", int(message.timer()));
    engine::CCArray* statuses = engine::CCArray::create();
    for (uint32_t status : message.statuses()) statuses->addObject(engine::CCInteger::create(int(status)));
    reward->setObject(statuses, "statuses");
    return reward;
}

// An item drawn wins over a card.
engine::CCDictionary* drawOf(const brel::S2C_LoginRewardBranch& message) {
    engine::CCDictionary* draw = engine::CCDictionary::create();
    if (message.has_item_id()) {
        Payloads::putInteger(draw, "item_id", int(message.item_id()));
    } else if (message.has_card()) {
        Payloads::putInteger(draw, "card_id", int(message.card().id()));
        Payloads::putInteger(draw, "card_type", int(message.card().type()));
    }
    return draw;
}

}  // namespace

namespace GameHandler {

// The achievement replies show no error: a failure posts nothing, or a null award.
void recvGetAchievement(const char* body, int length) {
    brel::S2C_GetAchievement message;
    if (!parse(body, length, message) || message.ret() != 0) return;
    engine::CCArray* ids = engine::CCArray::createWithCapacity(unsigned(message.achievement_info_id_size()));
    for (uint32_t id : message.achievement_info_id()) ids->addObject(engine::CCInteger::create(int(id)));
    Payloads::post<kAchievementsListed>(ids);
}

void recvAddAchievement(const char* body, int length) {
    brel::S2C_AddAchievement message;
    parse(body, length, message);
}

void recvGetAchievementAward(const char* body, int length) {
    brel::S2C_GetAchievementAward message;
    if (!parse(body, length, message) || message.ret() != 0) return;
    engine::CCDictionary* award = engine::CCDictionary::create();
    if (message.has_achievement_number())
        Payloads::putInteger(award, "achievement_number", int(message.achievement_number()));
    if (message.has_achievement_award_info_id())
        Payloads::putInteger(award, "achievement_award_info_id", int(message.achievement_award_info_id()));
    Payloads::post<kAchievementAwardShown>(award);
}

void recvReceiveAchievementAward(const char* body, int length) {
    brel::S2C_ReceiveAchievementAward message;
    if (!parse(body, length, message)) return;
    Payloads::post<kAchievementAwardReceived>(message.ret() == 0 ? awardOf(message) : nullptr);
}

void recvLoginReward(const char* body, int length) {
    brel::S2C_LoginReward message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* reward = nullptr;
    if (succeeded(int(message.ret()))) {
        reward = loginRewardOf(message);
        FreePickCardModel::getInstance()->setFreeTimes(reward);
    }
    Payloads::post<kLoginRewarded>(engine::CCInteger::create(int(message.ret())), reward);
}

void recvLoginRewardBranch(const char* body, int length) {
    brel::S2C_LoginRewardBranch message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* draw = succeeded(int(message.ret())) ? drawOf(message) : nullptr;
    Payloads::post<kLoginDrawn>(engine::CCInteger::create(int(message.ret())), draw);
}

void recvGetAwardModuleList(const char* body, int length) {
    brel::S2C_GetAwardModuleList message;
    if (!parse(body, length, message)) return;
    AwardModel::getInstance()->initWithMessage(message);
    Payloads::post<kAwardModulesListed>(engine::CCInteger::create(int(message.ret())));
}

void recvReceiveAwardModuleAward(const char* body, int length) {
    brel::S2C_ReceiveAwardModuleAward message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* award = succeeded(int(message.ret())) ? awardOf(message) : nullptr;
    Payloads::post<kAwardModuleAwardReceived>(engine::CCInteger::create(int(message.ret())), award);
}

void recvGetSevendayGiftList(const char* body, int length) {
    brel::S2C_GetSevendayGiftList message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    SevenGiftDataManager* gifts = SevenGiftDataManager::getInstance();
    gifts->clear();
    for (const auto& gift : message.giftlist()) gifts->addGift(gift);
    Payloads::post<kSevenGiftsListed>();
}

void recvReceiveSevendayGift(const char* body, int length) {
    brel::S2C_ReceiveSevendayGift message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    SevenGiftDataManager::getInstance()->markReceived(message.id());
    Payloads::post<kSevenGiftReceived>(engine::CCInteger::create(int(message.id())));
}

}  // namespace GameHandler

void registerRewardReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetAchievement, &GameHandler::recvGetAchievement},
        {brel::ID_S2C_AddAchievement, &GameHandler::recvAddAchievement},
        {brel::ID_S2C_GetAchievementAward, &GameHandler::recvGetAchievementAward},
        {brel::ID_S2C_ReceiveAchievementAward, &GameHandler::recvReceiveAchievementAward},
        {brel::ID_S2C_LoginReward, &GameHandler::recvLoginReward},
        {brel::ID_S2C_LoginRewardBranch, &GameHandler::recvLoginRewardBranch},
        {brel::ID_S2C_GetAwardModuleList, &GameHandler::recvGetAwardModuleList},
        {brel::ID_S2C_ReceiveAwardModuleAward, &GameHandler::recvReceiveAwardModuleAward},
        {brel::ID_S2C_GetSevendayGiftList, &GameHandler::recvGetSevendayGiftList},
        {brel::ID_S2C_ReceiveSevendayGift, &GameHandler::recvReceiveSevendayGift},
    });
}

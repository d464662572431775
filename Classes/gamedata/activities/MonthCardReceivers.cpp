#include "MonthCardReceivers.h"

#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "MonthCardModel.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

namespace {

engine::CCDictionary* awardOf(const brel::S2C_GetAwardMonthCard& message) {
    engine::CCDictionary* award = engine::CCDictionary::create();
    if (message.has_gold()) Payloads::putInteger(award, "gold", int(message.gold()));
    if (message.has_money()) Payloads::putInteger(award, "money", int(message.money()));
    if (message.has_item_id()) {
        engine::CCDictionary* item = engine::CCDictionary::create();
        Payloads::putInteger(item, "item_id", int(message.item_id()));
        Payloads::putInteger(item, "item_size", int(message.item_size()));
        award->setObject(item, "item");
    }
    return award;
}

}  // namespace

namespace GameHandler {

void recvGetMonthCardConfig(const char* body, int length) {
    brel::S2C_GetMonthCardConfig message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    MonthCardModel::getInstance()->initWithMessage(message);
    Payloads::post<kMonthCardListed>();
}

void recvBuyMonthCard(const char* body, int length) {
    brel::S2C_BuyMonthCard message;
    if (!parse(body, length, message)) return;
    if (succeeded(int(message.ret()))) MonthCardModel::getInstance()->setMonthCard(message.month_card());
    Payloads::post<kMonthCardBought>(engine::CCInteger::create(int(message.ret())));
}

void recvGetAwardMonthCard(const char* body, int length) {
    brel::S2C_GetAwardMonthCard message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* award = nullptr;
    if (succeeded(int(message.ret()))) {
        award = awardOf(message);
        MonthCardModel::getInstance()->setAwardTime(ServerTime::getInstance()->getCurrentTime());
    }
    Payloads::post<kMonthCardAwardTaken>(engine::CCInteger::create(int(message.ret())), award);
}

}  // namespace GameHandler

void registerMonthCardReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetMonthCardConfig, &GameHandler::recvGetMonthCardConfig},
        {brel::ID_S2C_BuyMonthCard, &GameHandler::recvBuyMonthCard},
        {brel::ID_S2C_GetAwardMonthCard, &GameHandler::recvGetAwardMonthCard},
    });
}

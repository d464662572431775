#include "ChanceReceivers.h"

#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace {

// "draw_info_id", and "awards" (cards first, then items) when anything was drawn.
engine::CCDictionary* drawOf(const brel::S2C_DrawCard& message) {
    engine::CCDictionary* draw = engine::CCDictionary::create();
    Payloads::putInteger(draw, "draw_info_id", int(message.draw_info_id()));
    if (message.card_size() == 0 && message.item_id_size() == 0) return draw;
    engine::CCArray* awards = engine::CCArray::create();
    for (const auto& card : message.card())
        awards->addObject(Payloads::awardDictionary(int(card.type()), int(card.id()), 0));
    for (uint32_t item : message.item_id()) awards->addObject(Payloads::awardDictionary(0, 0, int(item)));
    draw->setObject(awards, "awards");
    return draw;
}

void putText(engine::CCDictionary* entry, const char* key, uint32_t value) {
    entry->setObject(engine::CCString::createWithFormat("%u", value), key);
}

template <class Units>
void addUnits(engine::CCArray* list, const Units& units, const char* type) {
    for (const auto& unit : units) {
        engine::CCDictionary* entry = engine::CCDictionary::create();
        putText(entry, "id", unit.id());
        putText(entry, "size", unit.size());
        entry->setObject(engine::CCString::create(type), "type");
        list->addObject(entry);
    }
}

void addAmount(engine::CCArray* list, uint32_t amount, const char* type) {
    if (amount == 0) return;
    engine::CCDictionary* entry = engine::CCDictionary::create();
    putText(entry, "size", amount);
    entry->setObject(engine::CCString::create(type), "type");
    list->addObject(entry);
}

engine::CCArray* treasureOf(const brel::S2C_OpenTreasureBox& message) {
    engine::CCArray* awards = engine::CCArray::create();
    addUnits(awards, message.knights(), "hero");
    addUnits(awards, message.equipments(), "equpment");
    addUnits(awards, message.items(), "item");
    addAmount(awards, message.gold(), "gold");
    addAmount(awards, message.money(), "money");
    return awards;
}

}  // namespace

namespace GameHandler {

void recvDrawCard(const char* body, int length) {
    brel::S2C_DrawCard message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* draw = succeeded(int(message.ret())) ? drawOf(message) : nullptr;
    Payloads::post<kCardDrawn>(engine::CCInteger::create(int(message.ret())), draw);
}

void recvOpenTreasureBox(const char* body, int length) {
    brel::S2C_OpenTreasureBox message;
    if (!parse(body, length, message)) return;
    engine::CCArray* awards = succeeded(int(message.ret())) ? treasureOf(message) : nullptr;
    Payloads::post<kTreasureBoxOpened>(engine::CCInteger::create(int(message.ret())), awards);
}

}  // namespace GameHandler

void registerChanceReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_DrawCard, &GameHandler::recvDrawCard},
        {brel::ID_S2C_OpenTreasureBox, &GameHandler::recvOpenTreasureBox},
    });
}

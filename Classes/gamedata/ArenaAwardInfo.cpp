#include "ArenaAwardInfo.h"

#include "brel.pb.h"

ArenaAwardInfo* ArenaAwardInfo::create(const brel::S2C_ReceiveArenaAward& message) {
    ArenaAwardInfo* award = new ArenaAwardInfo();
    award->initWithMessage(message);
    award->autorelease();
    return award;
}

void ArenaAwardInfo::initWithMessage(const brel::S2C_ReceiveArenaAward& message) {
    gold = int(message.gold());
    money = int(message.money());
    item_id = int(message.item_id());
    item_size = int(message.item_size());
    card_id = message.has_card() ? int(message.card().id()) : 0;
    card_type = message.has_card() ? int(message.card().type()) : 0;
    card_size = int(message.card_size());
}

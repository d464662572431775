#pragma once

#include "cocoa/CCObject.h"

namespace brel {
class S2C_ReceiveArenaAward;
}

// What collecting an arena reward gave; the card fields are 0 when no card came.
class ArenaAwardInfo : public engine::CCObject {
public:
    static ArenaAwardInfo* create(const brel::S2C_ReceiveArenaAward& message);

    void initWithMessage(const brel::S2C_ReceiveArenaAward& message);
    int getMoney() const { return money; }
    int getItemId() const { return item_id; }
    int getItemSize() const { return item_size; }
    int getCardId() const { return card_id; }
    int getCardType() const { return card_type; }
    int getCardSize() const { return card_size; }

    int gold = 0, money = 0, item_id = 0, item_size = 0, card_id = 0, card_type = 0, card_size = 0;
};

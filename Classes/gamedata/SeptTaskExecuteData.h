#pragma once

#include "cocoa/CCObject.h"

namespace brel {
class S2C_ExecuteSeptTask;
}

// The result of the last clan task executed.
class SeptTaskExecuteData : public engine::CCObject {
public:
    // Every field afresh from the reply; the completion type from the task's row (0 without one).
    void initWithMessage(const brel::S2C_ExecuteSeptTask& message);

    int getRet() const { return ret; }
    int getProgress() const { return progress; }
    int getAdditionalContribute() const { return additional_contribute; }
    int getAdditionalMoney() const { return additional_money; }
    int getEquipMoney() const { return equip_money; }
    int getCardId() const { return card_id; }
    int getCardType() const { return card_type; }
    int getItemId() const { return item_id; }
    int getCompleteType() const { return complete_type; }

    int ret = 0;
    int id = 0;
    int progress = 0;
    int money = 0;
    int additional_contribute = 0;
    int additional_money = 0;
    int contribute = 0;
    int equip_money = 0;
    int card_id = 0;
    int card_type = 0;
    int item_id = 0;
    int complete_type = 0;
};

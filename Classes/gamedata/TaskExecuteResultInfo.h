#pragma once

#include <cstdint>

namespace brel {
class S2C_ExecuteTask;
}

// The outcome of the last task battle: its result code, progress and rewards.
class TaskExecuteResultInfo {
public:
    // Every field 0.
    static TaskExecuteResultInfo create() { return TaskExecuteResultInfo(); }
    // Every field 0, then the reply's: its card's id and type only when it carries a card.
    void initWithMessage(const brel::S2C_ExecuteTask& message);

    uint32_t ret = 0;
    uint32_t id = 0;
    uint32_t progress = 0;
    uint32_t complete_type = 0;
    uint32_t exp = 0;
    uint32_t money = 0;
    uint32_t additional_exp = 0;
    uint32_t additional_money = 0;
    uint32_t equip_exp = 0;
    uint32_t equip_money = 0;
    uint32_t card_id = 0;
    uint32_t card_type = 0;
    uint32_t item_id = 0;
};

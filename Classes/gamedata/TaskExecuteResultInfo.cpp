#include "TaskExecuteResultInfo.h"

#include "brel.pb.h"

void TaskExecuteResultInfo::initWithMessage(const brel::S2C_ExecuteTask& message) {
    *this = create();
    ret = message.ret();
    id = message.id();
    progress = message.progress();
    complete_type = message.complete_type();
    exp = message.exp();
    money = message.money();
    additional_exp = message.additional_exp();
    additional_money = message.additional_money();
    equip_exp = message.equip_exp();
    equip_money = message.equip_money();
    item_id = message.item_id();
    if (message.has_card()) {
        card_id = message.card().id();
        card_type = message.card().type();
    }
}

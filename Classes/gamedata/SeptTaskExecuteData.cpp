#include "SeptTaskExecuteData.h"

#include "SeptTaskConfig.h"
#include "brel.pb.h"

void SeptTaskExecuteData::initWithMessage(const brel::S2C_ExecuteSeptTask& message) {
    ret = int(message.ret());
    id = int(message.id());
    progress = int(message.progress());
    money = int(message.money());
    additional_contribute = int(message.additional_contribute());
    additional_money = int(message.additional_money());
    contribute = int(message.contribute());
    equip_money = int(message.equip_money());
    card_id = int(message.card().id());
    card_type = int(message.card().type());
    item_id = int(message.item_id());
    const SeptTaskCfg* row = SeptTaskConfig::getInstance()->getSeptTaskCfg(id);
    complete_type = row ? row->complete_type : 0;
}

#include "GuideAwardInfo.h"

#include "brel.pb.h"

void GuideAwardInfo::initWithMessage(const brel::S2C_Guide& message) {
    guide_info_id = static_cast<int>(message.guide_info_id());
    exp = static_cast<int>(message.exp());
    money = static_cast<int>(message.money());
    item_id = static_cast<int>(message.item_id());
    if (message.has_card()) {
        card_id = static_cast<int>(message.card().id());
        card_type = static_cast<int>(message.card().type());
    }
}

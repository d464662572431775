#include "BeautyInfo.h"

#include "BeautyConfigTable.h"
#include "out_base.pb.h"

void BeautyInfo::initWithMessage(const out_base::Beauty& message) {
    initWithValues(message.id(), message.info_id());
    level = message.level();
    star = message.star();
    love_num = message.love_num();
}

void BeautyInfo::initWithValues(uint32_t beautyId, uint32_t infoId) {
    id = beautyId;
    info_id = infoId;
    level = star = love_num = 0;
    cfg = BeautyConfigTable::getInstance()->getBeautyCfg(static_cast<int>(infoId));
}

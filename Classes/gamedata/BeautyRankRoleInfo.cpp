#include "BeautyRankRoleInfo.h"

#include "out_base.pb.h"

void BeautyRankRoleInfo::initWithMessage(const out_base::BeautySortInfo& message) {
    role_id = message.id();
    name = message.name();
    star = message.star();
    beauty_num = message.beauty_num();
    level = message.level();
    preview_knight.initWithMessage(message.pk());
    rank = message.rank();
}

#include "ArenaRoleInfo.h"

#include "out_base.pb.h"

void ArenaRoleInfo::initWithMessage(const out_base::ArenaRole& message) {
    id = int(message.id());
    name = message.name();
    level = int(message.level());
    rank = int(message.rank());
    win_money = int(message.win_money());
    win_exp = int(message.win_exp());
    lose_money = int(message.lose_money());
    lose_exp = int(message.lose_exp());
    min_attack = int(message.min_attack());
    max_attack = int(message.max_attack());
    min_defense = int(message.min_defense());
    max_defense = int(message.max_defense());
    first_hero_info_id = int(message.first_hero_info_id());
}

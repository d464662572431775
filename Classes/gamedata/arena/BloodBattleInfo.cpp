#include "BloodBattleInfo.h"

#include "brel.pb.h"

template <class Message>
void BloodBattleInfo::fill(const Message& message) {
    current_star_num = int(message.current_star_num());
    max_star_num = int(message.max_star_num());
    level = int(message.level());
    att = int(message.att());
    def = int(message.def());
    count = int(message.count());
    today_max_star_num = int(message.today_max_star_num());
    last_star_num = int(message.last_star_num());
    max_star_level = int(message.max_star_level());
    buff_id_1 = int(message.buff_id_1());
    buff_id_2 = int(message.buff_id_2());
    buff_id_3 = int(message.buff_id_3());
    max_level = int(message.max_level());
    temp_all_star_num = int(message.temp_all_star_num());
}

void BloodBattleInfo::initWithMessage(const brel::S2C_DeadBattleInfo& message) { fill(message); }

void BloodBattleInfo::initWithMessage(const brel::S2C_DeadBattleInfoEx& message) { fill(message); }

bool BloodBattleInfo::isBuffLevel() const {
    return level != 1 && (level - 1) % 3 == 0 && buff_id_1 != 0 && buff_id_2 != 0 && buff_id_3 != 0;
}

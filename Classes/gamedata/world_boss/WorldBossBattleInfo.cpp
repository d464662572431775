#include "WorldBossBattleInfo.h"

#include "brel.pb.h"

void WorldBossBattleInfo::initWithMessage(const brel::S2C_GetWorldBossBattleInfo& message) {
    info_id = message.info_id();
    boss_hp = message.boss_hp();
    battle_cd = message.battle_cd();
    remain_time = message.remain_time();
    battle_flag = message.battle_flag();
    is_award = message.is_award() != 0;
    open_remain_time = message.open_remain_time();
    pre_three.assign(message.pre_three().begin(), message.pre_three().end());
    pre_killer = message.pre_killer();
}

std::string WorldBossBattleInfo::getPreThreeText() const {
    std::string text;
    for (size_t i = 0; i < pre_three.size(); ++i) {
        if (i > 0 && !pre_three[i].empty()) text += ",";
        text += pre_three[i];
    }
    return text;
}

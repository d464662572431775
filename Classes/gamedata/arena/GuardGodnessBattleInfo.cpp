#include "GuardGodnessBattleInfo.h"

#include "brel.pb.h"

void GuardGodnessBattleInfo::initWithMessage(const brel::S2C_GGBattleInfo& message) {
    info_id = int(message.info_id());
    award_money = int(message.award_money());
    cd = int(uint32_t(message.cd()));
    boss_flag = message.boss_flag() != 0;
    battle_flag = message.battle_flag() != 0;
    name = message.name();
    knight = PreviewKnightInfo();
    if (message.has_knight()) knight.initWithMessage(message.knight());
    item_id = int(message.item_id());
    item_size = int(message.item_size());
    card_id = message.has_card() ? int(message.card().id()) : 0;
    card_type = message.has_card() ? int(message.card().type()) : 0;
    end_flag = message.end_flag() != 0;
}

int GuardGodnessBattleInfo::getState() {
    enum { kCoolingDown = 1, kBoss = 2, kReady = 3, kDone = 4 };
    if (end_flag) {
        if (boss_flag && !battle_flag) return kBoss;
        cd = 0;
        battle_flag = true;
        return kDone;
    }
    if (boss_flag) return kBoss;
    if (cd != 0) return kCoolingDown;
    return battle_flag ? kDone : kReady;
}

#include "WorldBossBattleSort.h"

#include "out_base.pb.h"

void WorldBossBattleSort::initWithMessage(const out_base::WorldBossBattleSortInfo& message) {
    id = message.id();
    name = message.name();
    level = message.level();
    rank = message.rank();
    damage = message.damage();
    last_killer = message.last_killer();
    pk.initWithMessage(message.pk());
    min_attack = message.min_attack();
    max_attack = message.max_attack();
    kill_num = message.kill_num();
}

void WorldBossBattleSort::initWithMessage(const out_base::WorldBossBattleSimpleInfo& message) {
    id = message.id();
    name = message.name();
    damage = message.damage();
    pk.initWithMessage(message.pk());
}

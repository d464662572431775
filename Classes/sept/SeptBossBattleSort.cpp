#include "SeptBossBattleSort.h"

#include "out_base.pb.h"

void SeptBossBattleSort::initWithMessage(const out_base::SeptBossBattleSortInfo& message) {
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

void SeptBossBattleSort::initWithMessage(const out_base::SeptBossBattleSimpleInfo& message) {
    id = message.id();
    name = message.name();
    damage = message.damage();
    pk.initWithMessage(message.pk());
}

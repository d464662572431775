#include "BossBattleSort.h"

#include "out_base.pb.h"

template <class SortInfo>
void BossBattleSort::fillLine(const SortInfo& message) {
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

template <class SimpleInfo>
void BossBattleSort::fillDamage(const SimpleInfo& message) {
    id = message.id();
    name = message.name();
    damage = message.damage();
    pk.initWithMessage(message.pk());
}

void BossBattleSort::initWithMessage(const out_base::WorldBossBattleSortInfo& message) { fillLine(message); }

void BossBattleSort::initWithMessage(const out_base::SeptBossBattleSortInfo& message) { fillLine(message); }

void BossBattleSort::initWithMessage(const out_base::WorldBossBattleSimpleInfo& message) { fillDamage(message); }

void BossBattleSort::initWithMessage(const out_base::SeptBossBattleSimpleInfo& message) { fillDamage(message); }

#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "devserver/BattleResolver.h"
#include "out_base.pb.h"

namespace devserver {

// The rows of a demo table, by id: every attribute as its text.
using TableRow = std::map<std::string, std::string>;

// The attribute as a number; 0 when the row lacks it.
uint32_t number(const TableRow& row, const std::string& key);
// The row of that id in a demo table of the bundle (read once); null when there is none.
const TableRow* tableRow(const std::string& table, uint32_t id);
// Takes the price from the role's gold, presented gold first; false, taking nothing, when the
// role has less.
bool spendGold(out_base::Role& role, uint32_t price);
// A row of the monster table as the other side of a battle: one hero with the row's attack and
// defence.
BattleSide monsterSide(const TableRow& monster, uint32_t id);

}  // namespace devserver

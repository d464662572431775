#pragma once

#include <cstdint>

namespace out_base {
class Knight;
class Equipment;
}  // namespace out_base

// The small cast the line-up tests share, read once for the test program:
// knights 1 Guan (faction 1), 2 Liu (2), 3 Zhang (3), 4 Ma (2), 5 Pang (1, one star), each with the
// reincarnation code of its id; weapons 11 Blade and 12 Axe, horse 13 Steed, each with the compound
// code of its id; combos 3001 Oath (knights 1 and 2, attack 15.5%), 3002 Edge (weapon 11, attack
// 5%), 3003 Brothers (knights 3 and 4, defence 10%), 3004 Ride (horse 13 and axe 12), 3005 Twins
// (knight 1 named twice, no bonus); Guan names 3001 and 3002, Liu 3001 and 3005, Zhang 3003 and 3004;
// skills 501 (line-up, faction 2 attack 150), 502 (line-up, all factions defend 100),
// 503 (targets the enemy), 504 (god skill: faction 1 attack 200 and defend 50); role levels 1, 5
// (three slots), 10 and 30 (four); a further slot at level 20 with five friends.
out_base::Knight knightCard(uint32_t id, uint32_t infoId, uint32_t skill = 0, uint32_t godSkill = 0);
out_base::Equipment equipmentCard(uint32_t id, uint32_t infoId, uint32_t level = 1);

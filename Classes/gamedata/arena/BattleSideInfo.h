#pragma once

#include <cstdint>
#include <string>

// One side of a battle as the server resolved it: a player's role or a monster, with the side's
// attack and defence totals.
struct BattleSideInfo {
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t attack = 0;
    uint32_t defend = 0;
    std::string name;
    bool isRole = true;
    uint32_t beautyAttack = 0;
    uint32_t beautyDefend = 0;
};

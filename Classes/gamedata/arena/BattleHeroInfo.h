#pragma once

#include <cstdint>
#include <vector>

struct EquipBuffCfg;
struct HeroCfg;
struct SkillCfg;

// One hero of a battle side with its final values and the table rows of the skills and equipment
// buffs that worked on it; the rows belong to the tables, missing ones are kept as null.
struct BattleHeroInfo {
    uint32_t id = 0;
    uint32_t knightInfoId = 0;
    uint32_t attack = 0;
    uint32_t defend = 0;
    bool isResistant = false;
    bool isResisted = false;
    uint32_t isCriticalAtk = 0;
    uint32_t isCriticalDef = 0;
    uint32_t isRemoved = 0;
    const HeroCfg* heroCfg = nullptr;
    std::vector<const SkillCfg*> skills;
    std::vector<const EquipBuffCfg*> equipBuffs;
};

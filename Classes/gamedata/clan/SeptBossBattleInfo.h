#pragma once

#include <cstdint>

// The state of the clan boss battle; all 0 or false at first.
class SeptBossBattleInfo {
public:
    virtual ~SeptBossBattleInfo() = default;

    uint32_t getInfoId() const { return info_id; }
    uint32_t getBossHp() const { return boss_hp; }
    uint32_t getBattleCd() const { return battle_cd; }
    void setBattleCd(uint32_t seconds) { battle_cd = seconds; }
    uint32_t getRemainTime() const { return remain_time; }
    void setRemainTime(uint32_t seconds) { remain_time = seconds; }
    uint32_t getBattleFlag() const { return battle_flag; }
    void setBattleFlag(uint32_t flag) { battle_flag = flag; }
    bool isAward() const { return is_award; }
    void setIsAward(bool award) { is_award = award; }

    uint32_t info_id = 0;
    uint32_t boss_hp = 0;
    uint32_t battle_cd = 0;
    uint32_t remain_time = 0;
    // 1 while the battle runs.
    uint32_t battle_flag = 0;
    bool is_award = false;
};

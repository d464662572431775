#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brel {
class S2C_GetWorldBossBattleInfo;
}

// The world boss battle as the server last described it.
class WorldBossBattleInfo {
public:
    WorldBossBattleInfo() = default;
    virtual ~WorldBossBattleInfo() = default;

    void initWithMessage(const brel::S2C_GetWorldBossBattleInfo& message);

    uint32_t getInfoId() const { return info_id; }
    uint32_t getBossHp() const { return boss_hp; }
    void setBossHp(uint32_t hp) { boss_hp = hp; }
    uint32_t getBattleCd() const { return battle_cd; }
    void setBattleCd(uint32_t seconds) { battle_cd = seconds; }
    uint32_t getRemainTime() const { return remain_time; }
    void setRemainTime(uint32_t seconds) { remain_time = seconds; }
    // 1 while the battle runs.
    uint32_t getBattleFlag() const { return battle_flag; }
    bool isBattleOpen() const { return battle_flag == 1; }
    void setBattleFlag(uint32_t flag) { battle_flag = flag; }
    bool isAward() const { return is_award; }
    void setIsAward(bool award) { is_award = award; }
    uint32_t getOpenRemainTime() const { return open_remain_time; }
    std::string getPreKiller() const { return pre_killer; }
    // The previous top three, separated by ",", an empty name adding no separator of its own.
    std::string getPreThreeText() const;

private:
    uint32_t info_id = 0;
    uint32_t boss_hp = 0;
    uint32_t battle_cd = 0;
    uint32_t remain_time = 0;
    uint32_t battle_flag = 0;
    bool is_award = false;
    uint32_t open_remain_time = 0;
    std::vector<std::string> pre_three;
    std::string pre_killer;
};

#pragma once

// The player's state in the clan point battle; all 0 or false at first. The buffs count tenths.
class SeptBattleInfo {
public:
    int getBattleFlag() const { return battle_flag; }
    bool hasBattleFlag() const { return battle_flag != 0; }
    int getBattleCd() const { return battle_cd; }
    int getRemainTime() const { return remain_time; }
    unsigned getOpenRemainTime() const { return open_remain_time; }
    int getPointIndex() const { return point_index; }
    bool isJoin() const { return is_join; }
    bool isAward() const { return is_award; }
    int getAttBuffDisplay() const { return att_buff / 10; }
    int getDefBuffDisplay() const { return def_buff / 10; }
    int getTechAttBuffDisplay() const { return tech_att_buff / 10; }
    int getTechDefBuffDisplay() const { return tech_def_buff / 10; }

    void setBattleFlag(int flag) { battle_flag = flag; }
    void setRemainTime(int seconds) { remain_time = seconds; }
    void setIsJoin(bool joined) { is_join = joined; }
    void setIsAward(bool award) { is_award = award; }
    void setAttBuff(int buff) { att_buff = buff; }
    void setDefBuff(int buff) { def_buff = buff; }

    // 1 while the battle runs.
    int battle_flag = 0;
    int battle_cd = 0;
    int remain_time = 0;
    unsigned open_remain_time = 0;
    int att_buff = 0, def_buff = 0, tech_att_buff = 0, tech_def_buff = 0;
    bool is_join = false;
    // The city (1 to 5) the player holds; 0 for none.
    int point_index = 0;
    // An award of the last battle waits.
    bool is_award = false;
};

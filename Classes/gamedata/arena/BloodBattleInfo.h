#pragma once

namespace brel {
class S2C_DeadBattleInfo;
class S2C_DeadBattleInfoEx;
}  // namespace brel

// The player's blood-battle run as the server last reported it, in either variant.
class BloodBattleInfo {
public:
    BloodBattleInfo() = default;
    virtual ~BloodBattleInfo() = default;

    void initWithMessage(const brel::S2C_DeadBattleInfo& message);
    void initWithMessage(const brel::S2C_DeadBattleInfoEx& message);

    int getCurrentStarNum() const { return current_star_num; }
    int getMaxStarNum() const { return max_star_num; }
    int getLevel() const { return level; }
    int getAtt() const { return att; }
    int getDef() const { return def; }
    int getCount() const { return count; }
    int getTodayMaxStarNum() const { return today_max_star_num; }
    int getLastStarNum() const { return last_star_num; }
    int getMaxStarLevel() const { return max_star_level; }
    int getBuffId1() const { return buff_id_1; }
    int getBuffId2() const { return buff_id_2; }
    int getBuffId3() const { return buff_id_3; }
    int getMaxLevel() const { return max_level; }
    int getTempAllStarNum() const { return temp_all_star_num; }
    // Levels 4, 7, 10 … offer a choice of three buffs, when all three are named.
    bool isBuffLevel() const;

private:
    template <class Message>
    void fill(const Message& message);

    int current_star_num = 0;
    int max_star_num = 0;
    int level = 0;
    int att = 0;
    int def = 0;
    int count = 0;
    int today_max_star_num = 0;
    int last_star_num = 0;
    int max_star_level = 0;
    int buff_id_1 = 0;
    int buff_id_2 = 0;
    int buff_id_3 = 0;
    int max_level = 0;
    int temp_all_star_num = 0;
};

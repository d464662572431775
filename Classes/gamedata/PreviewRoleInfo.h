#pragma once

#include <string>

namespace out_base {
class PreviewRole;
}

// What the server tells of an opponent before a fight.
class PreviewRoleInfo {
public:
    PreviewRoleInfo() = default;
    virtual ~PreviewRoleInfo() = default;

    void initWithMessage(const out_base::PreviewRole& message);

    int getId() const { return id; }
    std::string getName() const { return name; }
    int getLevel() const { return level; }
    int getMinAttack() const { return min_attack; }
    int getMaxAttack() const { return max_attack; }
    int getWinMoney() const { return win_money; }
    int getWinMoneyBonus() const { return win_money_bonus; }
    int getWinExp() const { return win_exp; }
    int getWinExpBonus() const { return win_exp_bonus; }
    int getLoseMoney() const { return lose_money; }
    int getLoseExp() const { return lose_exp; }

private:
    int id = 0;
    std::string name;
    int level = 0;
    int min_attack = 0;
    int max_attack = 0;
    int win_money = 0;
    int win_money_bonus = 0;
    int win_exp = 0;
    int win_exp_bonus = 0;
    int lose_money = 0;
    int lose_exp = 0;
};

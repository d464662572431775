#pragma once

#include <string>

#include "IRecoverySource.h"

namespace out_base {
class Role;
}
class IRoleBonuses;
struct RoleCfg;

// The client's copy of the player's own role, with the attack and defence totals it computes.
class RoleInfo : public IRecoverySource {
public:
    void initWithMessage(const out_base::Role& message);
    void refreshAttributes();
    // Known once the role's level has its row; the caps and reductions include the bonuses.
    bool getRecoveryState(RecoveryState& state) const override;

    // The VIP and line-up bonuses; none by default.
    static void setBonuses(IRoleBonuses* bonuses);
    static IRoleBonuses* bonuses();

    unsigned int id = 0;
    std::string name;
    int level = 0, exp = 0;
    int safe_money = 0, unsafe_money = 0, money = 0;
    int purchased_gold = 0, presented_gold = 0, gold = 0;
    int energy = 0, physical = 0;
    int guide_info_id = 0, added_slot_size = 0;
    bool is_picked = false;
    int friend_size = 0, login_count = 0, last_login_time = 0, recharge_count = 0, last_recharge_time = 0;
    int offense_count = 0, offense_win_count = 0, offense_money = 0, offense_card_and_item_count = 0;
    int defense_count = 0, defense_win_count = 0, defense_money = 0;
    int min_attack = 0, max_attack = 0, min_defence = 0, max_defence = 0;
    int max_card_size = 0;
    int default_avatar_id = 0;
    int vip = 0;
    std::string diy_avatar, diy_avatar_big;
    RoleCfg* role_cfg = nullptr;
    int soul = 0;
    bool loaded = false;
};

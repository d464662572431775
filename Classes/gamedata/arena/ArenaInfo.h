#pragma once

namespace out_base {
class Arena;
}

// The player's own arena state; the cool-down (seconds) is counted down locally.
class ArenaInfo {
public:
    virtual ~ArenaInfo() = default;

    void initWithMessage(const out_base::Arena& message);
    int getRank() const { return rank; }
    int getRemainingCooldown() const { return remaining_cooldown; }
    void setRemainingCooldown(int seconds) { remaining_cooldown = seconds; }
    int getRemainingCount() const { return remaining_count; }

    int id = 0;
    int rank = 0;
    int highest_rank = 0;
    int remaining_cooldown = 0;
    int remaining_count = 0;
    int role_id = 0;
};

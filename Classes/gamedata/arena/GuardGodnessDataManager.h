#pragma once

#include <memory>

#include "GuardGodnessBattleInfo.h"

// The guard-goddess stage of the player, and the calls left that the home page shows.
class GuardGodnessDataManager {
public:
    static GuardGodnessDataManager* getInstance();
    virtual ~GuardGodnessDataManager() = default;

    void updateBattleInfo(const brel::S2C_GGBattleInfo& message);
    // Null until the first message.
    GuardGodnessBattleInfo* getBattleInfo() const { return m_battleInfo.get(); }
    void clearCooldown();
    // 0 below role level 15; 5 before any stage is known.
    int getRemainingCount() const { return remainingCount(m_battleInfo.get()); }
    // The calls left with this stage (null: none known yet), as the stage's post tells it.
    static int remainingCount(const GuardGodnessBattleInfo* stage);

private:
    GuardGodnessDataManager() = default;

    std::unique_ptr<GuardGodnessBattleInfo> m_battleInfo;
};

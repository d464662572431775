#pragma once

#include <vector>

#include "ArenaInfo.h"
#include "ArenaRoleInfo.h"
#include "PreviewKnightInfo.h"
#include "cocoa/CCObject.h"

namespace brel {
class S2C_GetArenaRole;
class S2C_GetRanking;
}  // namespace brel

// What the server says of the arena: the player's state, the offered opponents with their first
// heroes, the ladder ranking and the gold price of resetting the cool-down.
class ArenaDataManager : public engine::CCObject {
public:
    static ArenaDataManager* getInstance();

    ArenaInfo* getArenaInfo() { return &m_info; }
    const std::vector<ArenaRoleInfo>* getOpponentList() const { return &m_opponents; }
    const std::vector<PreviewKnightInfo>* getOpponentKnightList() const { return &m_opponentKnights; }
    const std::vector<ArenaRoleInfo>* getRankingList() const { return &m_ranking; }

    // Copies the state; a cool-down counts down once a second until it has run out.
    void updateArenaInfo(const out_base::Arena& arena);
    void tickCooldown(float dt);
    void resetCooldown() { m_info.setRemainingCooldown(0); }
    void updateOpponents(const brel::S2C_GetArenaRole& message);
    void updateRanking(const brel::S2C_GetRanking& message);
    void setResetCooldownPrice(int gold) { m_resetPrice = gold; }
    int getResetCooldownPrice() const { return m_resetPrice; }

private:
    ArenaDataManager() = default;

    ArenaInfo m_info;
    std::vector<ArenaRoleInfo> m_opponents;
    std::vector<PreviewKnightInfo> m_opponentKnights;
    std::vector<ArenaRoleInfo> m_ranking;
    int m_resetPrice = 10;
};

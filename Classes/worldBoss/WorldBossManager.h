#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "BossDamageRanking.h"
#include "WorldBossBattleInfo.h"
#include "WorldBossBattleMessage.h"
#include "WorldBossBattleSort.h"
#include "cocoa/CCObject.h"

namespace brel {
class S2C_UpdateWorldBossBattleInfo;
}

// The world boss as the server last told it: the battle, its commentary, the live damage
// ranking, the final ranking of the ended battle, and a one-second countdown of the cool-down
// and the battle time between replies.
class WorldBossManager : public engine::CCObject {
public:
    static WorldBossManager* getInstance();
    ~WorldBossManager() override;

    // Never null: an empty record is made when there is none.
    WorldBossBattleInfo* getWorldBossBattleInfo();
    bool isBattleRunning() const { return m_info && m_info->getBattleFlag() == 1; }

    unsigned getMessageCount() const { return unsigned(m_messages.size()); }
    WorldBossBattleMessage* getMessage(unsigned index) const;
    unsigned getSortCount() const { return m_ranking.getSortCount(); }
    WorldBossBattleSort* getSort(unsigned index) const { return m_ranking.getSort(index); }
    unsigned getFinalRankingCount() const { return m_ranking.getFinalRankingCount(); }
    WorldBossBattleSort* getFinalRanking(unsigned index) const { return m_ranking.getFinalRanking(index); }
    WorldBossBattleSort* findFinalRanking(uint32_t roleId) const { return m_ranking.findFinalRanking(roleId); }
    // One of the damages the commentary reported; 100 to 599 when it reported none.
    uint32_t getRandomDamage() const;
    bool isBattleEnded() const { return m_battleEnded; }
    void setBattleEnded(bool ended) { m_battleEnded = ended; }
    bool isCountdownRunning() const { return m_countdownRunning; }

    void setBattleInfo(const brel::S2C_GetWorldBossBattleInfo& message);
    void updateBattleInfo(const brel::S2C_UpdateWorldBossBattleInfo& message);
    void clearFinalRanking() { m_ranking.clearFinalRanking(); }
    // The player's own line, the killer's line and the top-ten line come before the rest.
    void addFinalRanking(const out_base::WorldBossBattleSortInfo& message);
    void sortFinalRanking() { m_ranking.sortFinalRanking(); }
    void clear();

    void setCountdownRunning(bool on);
    void onCountdownTick(float dt);

private:
    WorldBossManager() = default;
    void addMessage(const out_base::WorldBossBattleMsg& message);

    std::unique_ptr<WorldBossBattleInfo> m_info;
    std::vector<std::unique_ptr<WorldBossBattleMessage>> m_messages;
    BossDamageRanking m_ranking{10};  // the top ten get a line of their own
    std::vector<uint32_t> m_damages;
    bool m_battleEnded = false;
    bool m_countdownRunning = false;
};

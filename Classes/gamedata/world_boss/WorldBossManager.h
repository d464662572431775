#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "BossBattleStore.h"
#include "BossDamageRanking.h"
#include "WorldBossBattleInfo.h"
#include "WorldBossBattleMessage.h"
#include "WorldBossBattleSort.h"

namespace brel {
class S2C_UpdateWorldBossBattleInfo;
}

// The world boss as the server last told it: the battle, its commentary, the live damage
// ranking, the final ranking of the ended battle, and a one-second countdown of the cool-down
// and the battle time between replies.
class WorldBossManager : public BossBattleStore {
public:
    static WorldBossManager* getInstance();
    ~WorldBossManager() override;

    // Never null: an empty record is made when there is none.
    WorldBossBattleInfo* getWorldBossBattleInfo();
    bool isBattleOpen() const { return m_info && m_info->isBattleOpen(); }

    unsigned getMessageCount() const { return unsigned(m_messages.size()); }
    WorldBossBattleMessage* getMessage(unsigned index) const;
    unsigned getSortCount() const { return m_ranking.getSortCount(); }
    WorldBossBattleSort* getSort(unsigned index) const { return m_ranking.getSort(index); }
    unsigned getFinalRankingCount() const { return m_ranking.getFinalRankingCount(); }
    WorldBossBattleSort* getFinalRanking(unsigned index) const { return m_ranking.getFinalRanking(index); }
    WorldBossBattleSort* findFinalRanking(uint32_t roleId) const { return m_ranking.findFinalRanking(roleId); }
    bool isBattleEnded() const { return m_battleEnded; }
    void setBattleEnded(bool ended) { m_battleEnded = ended; }

    void setBattleInfo(const brel::S2C_GetWorldBossBattleInfo& message);
    void updateBattleInfo(const brel::S2C_UpdateWorldBossBattleInfo& message);
    void clearFinalRanking() { m_ranking.clearFinalRanking(); }
    // The player's own line, the killer's line and the top-ten line come before the rest.
    void addFinalRanking(const out_base::WorldBossBattleSortInfo& message);
    void sortFinalRanking() { m_ranking.sortFinalRanking(); }
    void clear();

private:
    WorldBossManager() = default;
    void addMessage(const out_base::WorldBossBattleMsg& message);
    bool countDown() override;

    std::unique_ptr<WorldBossBattleInfo> m_info;
    std::vector<std::unique_ptr<WorldBossBattleMessage>> m_messages;
    BossDamageRanking m_ranking{10};  // the top ten get a line of their own
    bool m_battleEnded = false;
};

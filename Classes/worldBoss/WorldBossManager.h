#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "WorldBossBattleInfo.h"
#include "WorldBossBattleMessage.h"
#include "WorldBossBattleSort.h"
#include "cocoa/CCObject.h"

namespace brel {
class S2C_UpdateWorldBossBattleInfo;
}
namespace out_base {
class WorldBossBattleSimpleInfo;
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
    unsigned getSortCount() const { return unsigned(m_sorts.size()); }
    WorldBossBattleSort* getSort(unsigned index) const;
    unsigned getFinalRankingCount() const { return unsigned(m_finalRanking.size()); }
    WorldBossBattleSort* getFinalRanking(unsigned index) const;
    WorldBossBattleSort* findFinalRanking(uint32_t roleId) const;
    // One of the damages the commentary reported; 100 to 599 when it reported none.
    uint32_t getRandomDamage() const;
    bool isBattleEnded() const { return m_battleEnded; }
    void setBattleEnded(bool ended) { m_battleEnded = ended; }
    bool isCountdownRunning() const { return m_countdownRunning; }

    void setBattleInfo(const brel::S2C_GetWorldBossBattleInfo& message);
    void updateBattleInfo(const brel::S2C_UpdateWorldBossBattleInfo& message);
    void clearFinalRanking() { m_finalRanking.clear(); }
    // The player's own line, the killer's line and the top-ten line come before the rest.
    void addFinalRanking(const out_base::WorldBossBattleSortInfo& message);
    void sortFinalRanking();
    void clear();

    void setCountdownRunning(bool on);
    void onCountdownTick(float dt);

private:
    using Sorts = std::vector<std::unique_ptr<WorldBossBattleSort>>;

    WorldBossManager() = default;
    void addMessage(const out_base::WorldBossBattleMsg& message);
    void addSort(const out_base::WorldBossBattleSortInfo& message);
    void addDamage(const out_base::WorldBossBattleSimpleInfo& message);
    WorldBossBattleSort* findSort(uint32_t roleId) const;
    void sortByDamage();

    std::unique_ptr<WorldBossBattleInfo> m_info;
    std::vector<std::unique_ptr<WorldBossBattleMessage>> m_messages;
    Sorts m_sorts;
    Sorts m_finalRanking;
    std::vector<uint32_t> m_damages;
    bool m_battleEnded = false;
    bool m_countdownRunning = false;
};

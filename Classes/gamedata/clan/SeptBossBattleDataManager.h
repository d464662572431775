#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "BossBattleStore.h"
#include "BossDamageRanking.h"
#include "SeptBossBattleInfo.h"
#include "SeptBossBattleMessage.h"
#include "SeptBossBattleSort.h"

namespace brel {
class S2C_GetSeptBossBattleInfo;
class S2C_UpdateSeptBossBattleInfo;
}  // namespace brel
namespace out_base {
class SeptBossBattleMsg;
class SeptBossBattleSortInfo;
}  // namespace out_base

// The clan boss battle as the server last told it: the battle state, its commentary, the live
// damage ranking, the final ranking of the ended battle and the damages dealt; counts the
// cool-down and the battle time down between replies.
class SeptBossBattleDataManager : public BossBattleStore {
public:
    static SeptBossBattleDataManager* getInstance();
    ~SeptBossBattleDataManager() override;

    // Never null: a missing record is created with every field 0.
    SeptBossBattleInfo* getSeptBossBattleInfo();
    size_t getMessageCount() const { return m_messages.size(); }
    SeptBossBattleMessage* getMessage(unsigned index) const;
    size_t getSortCount() const { return m_ranking.getSortCount(); }
    SeptBossBattleSort* getSort(unsigned index) const { return m_ranking.getSort(index); }
    size_t getFinalRankingCount() const { return m_ranking.getFinalRankingCount(); }
    SeptBossBattleSort* getFinalRanking(unsigned index) const { return m_ranking.getFinalRanking(index); }
    SeptBossBattleSort* findFinalRanking(unsigned roleId) const { return m_ranking.findFinalRanking(roleId); }

    // Replaces the whole state.
    void setBattleInfo(const brel::S2C_GetSeptBossBattleInfo& message);
    // One attack somebody made.
    void updateBattleInfo(const brel::S2C_UpdateSeptBossBattleInfo& message);
    void clearFinalRanking() { m_ranking.clearFinalRanking(); }
    // The player's own line, the killer's and the top three's come apart from the ranked lines.
    void addFinalRanking(const out_base::SeptBossBattleSortInfo& message);
    void sortFinalRanking() { m_ranking.sortFinalRanking(); }
    // Forgets the battle and stops the count-down.
    void clear();
    // Whether the clan defeated the boss in the battle that ended last.
    void setEndResult(bool defeated) { m_endResult = defeated; }
    bool getEndResult() const { return m_endResult; }

private:
    SeptBossBattleDataManager() = default;
    void addMessage(const out_base::SeptBossBattleMsg& message);
    bool countDown() override;

    std::unique_ptr<SeptBossBattleInfo> m_info;
    std::vector<std::unique_ptr<SeptBossBattleMessage>> m_messages;
    BossDamageRanking m_ranking{3};  // the top three get a line of their own
    bool m_endResult = false;
};

#pragma once

#include <memory>
#include <vector>

#include "BloodBattleInfo.h"
#include "BloodBattleRankRoleInfo.h"

// The blood battle as the server reports it; both variants share the run, the buff and the
// last result, so the pages see whichever variant spoke last.
class BloodBattleDataManager {
public:
    static BloodBattleDataManager* getInstance();
    virtual ~BloodBattleDataManager() = default;

    void updateInfo(const brel::S2C_DeadBattleInfo& message);
    void updateInfoEx(const brel::S2C_DeadBattleInfoEx& message);
    // Null until the first info message and after a reset.
    BloodBattleInfo* getBloodBattleInfo() const { return m_info.get(); }

    void setChosenBuffId(int id) { m_chosenBuffId = id; }
    int getChosenBuffId() const { return m_chosenBuffId; }
    void setLastBattleWon(bool won) { m_lastBattleWon = won; }
    bool isLastBattleWon() const { return m_lastBattleWon; }

    void clearRankList() { m_ranking.clear(); }
    void addRankRoleInfo(const out_base::DeadBattleSortInfo& message);
    const std::vector<std::unique_ptr<BloodBattleRankRoleInfo>>* getRankRoleInfoList() const { return &m_ranking; }
    // Null past the end.
    BloodBattleRankRoleInfo* getRankRoleInfoAt(unsigned index) const;

    // Forgets the run and the ranking; the last battle counts as won.
    void reset();

private:
    BloodBattleDataManager() = default;
    BloodBattleInfo& info();

    std::unique_ptr<BloodBattleInfo> m_info;
    int m_chosenBuffId = 0;
    std::vector<std::unique_ptr<BloodBattleRankRoleInfo>> m_ranking;
    bool m_lastBattleWon = true;
};

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DailyLiveAwardCfg.h"
#include "DailyLiveCfg.h"

namespace brel {
class S2C_GetDailyLive;
class S2C_GetDailyLiveAward;
}  // namespace brel

// The daily activity's tables and the player's state today: completions by action type, the
// point total the client adds up, and the award boxes taken.
class DailyLiveDataManager {
public:
    static DailyLiveDataManager* getInstance();
    virtual ~DailyLiveDataManager() = default;

    void loadConfig();
    // False for an empty path or an unreadable file; the table is kept then.
    bool loadActivityTable(const std::string& path);
    bool loadAwardTable(const std::string& path);

    unsigned getDailyLiveCfgCount() const { return unsigned(m_rows.size()); }
    const DailyLiveCfg* getDailyLiveCfgAt(unsigned index) const;
    const DailyLiveCfg* getDailyLiveCfgByType(unsigned type) const;
    unsigned getFinishCount(unsigned type) const;
    unsigned getPoints() const { return m_points; }
    unsigned getMaxPoints() const { return m_maxPoints; }
    const DailyLiveAwardCfg* getDailyLiveAwardCfg(unsigned id) const;
    // Ascending award id.
    const std::map<unsigned, std::unique_ptr<DailyLiveAwardCfg>>& getAwards() const { return m_awards; }
    bool isAwardReceived(unsigned id) const;

    // Nothing for a failed reply; otherwise replaces the day's state and posts 1400.
    void initWithMessage(const brel::S2C_GetDailyLive& message);
    // Posts 1401 with the result, and on success marks the box taken and adds the gains text.
    void applyAwardResult(const brel::S2C_GetDailyLiveAward& message);

private:
    DailyLiveDataManager();

    std::vector<std::unique_ptr<DailyLiveCfg>> m_rows;
    std::map<unsigned, unsigned> m_typeIndex;
    std::map<unsigned, unsigned> m_finishCounts;
    std::map<unsigned, std::unique_ptr<DailyLiveAwardCfg>> m_awards;
    std::map<unsigned, bool> m_receivedAwards;
    unsigned m_points = 0;
    unsigned m_maxPoints = 0;
};

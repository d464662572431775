#pragma once

#include <cstdint>
#include <vector>

#include "DrawTurnTableInfo.h"

namespace brel {
class S2C_GetTurnTableInfo;
class S2C_RefreshTurnTableInfo;
class S2C_DrawTurnTableInfo;
}  // namespace brel

// The rotary table: the award lists of its two tables, the score, the points, the refreshes
// and the last draw, and the activity window in which it is open.
class HappyTableManager {
public:
    static HappyTableManager* getInstance();
    virtual ~HappyTableManager();

    void setTableInfo(const brel::S2C_GetTurnTableInfo& message);
    void refreshTableInfo(const brel::S2C_RefreshTurnTableInfo& message);
    void setDrawResult(const brel::S2C_DrawTurnTableInfo& message);
    DrawTurnTableInfo& getDrawInfo() { return m_drawInfo; }
    void setScore(uint32_t score) { m_score = score; }
    uint32_t getScore() const { return m_score; }
    void setPoint(uint32_t point) { m_point = point; }
    uint32_t getPoint() const { return m_point; }
    uint32_t getRefreshTimes() const { return m_refreshTimes; }
    // Table type 1 is the first table; any other type the second.
    const std::vector<uint32_t>& getAwardList(uint32_t type) const;

    void setActivityWindow(int64_t start, int64_t end);
    // The server time lies in the window, its end included; never without an end.
    bool isOpen() const;
    // Seconds to the window's end while open; 0 otherwise.
    int64_t getRemainTime() const;

private:
    HappyTableManager();
    std::vector<uint32_t>& awardList(uint32_t type);

    uint32_t m_score = 0;
    uint32_t m_point = 0;
    uint32_t m_refreshTimes = 0;
    std::vector<uint32_t> m_firstAwards;
    std::vector<uint32_t> m_secondAwards;
    DrawTurnTableInfo m_drawInfo;
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
};

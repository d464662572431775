#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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
    // Keeps a copy of the whole reply.
    void setDrawResult(const brel::S2C_DrawTurnTableInfo& message);
    const brel::S2C_DrawTurnTableInfo* getDrawResult() const { return m_drawResult.get(); }
    void setScore(uint32_t score) { m_score = score; }
    uint32_t getScore() const { return m_score; }
    void setPoint(uint32_t point) { m_point = point; }
    uint32_t getPoint() const { return m_point; }
    uint32_t getRefreshTimes() const { return m_refreshTimes; }
    // Table type 1 is the first table; any other type the second.
    const std::vector<uint32_t>& getAwardList(uint32_t type) const;

    void setActivityWindow(uint64_t start, uint64_t end);
    // The server time lies in the window.
    bool isOpen() const;

private:
    HappyTableManager();
    std::vector<uint32_t>& awardList(uint32_t type);

    uint32_t m_score = 0;
    uint32_t m_point = 0;
    uint32_t m_refreshTimes = 0;
    std::vector<uint32_t> m_firstAwards;
    std::vector<uint32_t> m_secondAwards;
    std::unique_ptr<brel::S2C_DrawTurnTableInfo> m_drawResult;
    uint64_t m_windowStart = 0;
    uint64_t m_windowEnd = 0;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "TurnTableAwardInfo.h"

namespace brel {
class S2C_DrawTurnTableInfo;
}

// The last successful draw of the rotary table: its table and draw type, the reason the server
// gave, and its awards in order, which a page walks once through nextAward.
class DrawTurnTableInfo {
public:
    virtual ~DrawTurnTableInfo() = default;

    void clear();
    void initWithMessage(const brel::S2C_DrawTurnTableInfo& message);
    uint32_t getType() const { return m_type; }
    uint32_t getDrawType() const { return m_drawType; }
    // 0 for none, otherwise a result code to report.
    uint32_t getReason() const { return m_reason; }
    // The next award not yet handed out; null after the last.
    const TurnTableAwardInfo* nextAward();
    const std::vector<TurnTableAwardInfo>& getAwardList() const { return m_awards; }

private:
    uint32_t m_type = 0;
    uint32_t m_drawType = 0;
    uint32_t m_reason = 0;
    std::vector<TurnTableAwardInfo> m_awards;
    size_t m_cursor = 0;
};

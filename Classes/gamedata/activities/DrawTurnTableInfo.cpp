#include "DrawTurnTableInfo.h"

#include "brel.pb.h"

void DrawTurnTableInfo::clear() {
    m_awards.clear();
    m_cursor = 0;
}

void DrawTurnTableInfo::initWithMessage(const brel::S2C_DrawTurnTableInfo& message) {
    clear();
    m_type = message.type();
    m_drawType = message.draw_type();
    m_reason = message.reason();
    for (const out_base::TurnTableAward& award : message.award_list()) m_awards.emplace_back(award);
}

const TurnTableAwardInfo* DrawTurnTableInfo::nextAward() {
    const size_t index = m_cursor++;
    return index < m_awards.size() ? &m_awards[index] : nullptr;
}

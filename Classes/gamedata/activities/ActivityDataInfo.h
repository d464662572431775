#pragma once

#include <cstdint>

struct ActivityCfgData;

// The state of one activity of the activity table.
class ActivityDataInfo {
public:
    enum State { kNotAvailable = 1, kClaimable = 2, kTaken = 3 };

    ActivityDataInfo(uint32_t id, const ActivityCfgData* cfg) : m_id(id), m_cfg(cfg) {}

    uint32_t getId() const { return m_id; }
    uint64_t getEndTime() const { return m_endTime; }
    void setEndTime(uint32_t endTime) { m_endTime = endTime; }
    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }
    const ActivityCfgData* getCfg() const { return m_cfg; }

private:
    uint32_t m_id;
    uint32_t m_endTime = 0;
    int m_state = kClaimable;
    const ActivityCfgData* m_cfg;
};

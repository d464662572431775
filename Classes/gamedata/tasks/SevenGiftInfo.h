#pragma once

#include <cstdint>

struct SevenDayGiftCfg;

// One day's gift of the player's first seven days, in the state the server decided.
class SevenGiftInfo {
public:
    enum State { kReceivable = 1, kOverdue = 2, kReceived = 3, kNotOpen = 4 };

    SevenGiftInfo(uint32_t id, uint32_t state, const SevenDayGiftCfg* config)
        : m_id(id), m_state(state), m_config(config) {}

    uint32_t getId() const { return m_id; }
    uint32_t getState() const { return m_state; }
    void setState(uint32_t state) { m_state = state; }
    // Null when the seven-day table has no row for the gift.
    const SevenDayGiftCfg* getConfig() const { return m_config; }

private:
    uint32_t m_id;
    uint32_t m_state;
    const SevenDayGiftCfg* m_config;
};

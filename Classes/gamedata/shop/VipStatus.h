#pragma once

#include <cstdint>
#include <map>

namespace brel {
class S2C_VipStatus;
}

// The player's VIP status as the server last told it: the points, the time of the last daily gift
// and how often each VIP offer was bought. Its post carries it (kVipStatusChanged).
class VipStatus {
public:
    // Takes the fields the message carries; the others stay as they were.
    void update(const brel::S2C_VipStatus& message);
    void reset();

    uint32_t getTotalPoints() const { return m_totalPoints; }
    uint64_t getDailyGiftRewardTime() const { return m_dailyGiftRewardTime; }
    // 0 for an offer never bought.
    uint32_t getBuyCount(uint32_t id) const;

private:
    uint32_t m_totalPoints = 0;
    uint64_t m_dailyGiftRewardTime = 0;
    std::map<uint32_t, uint32_t> m_buyCounts;  // offer id -> times bought
};

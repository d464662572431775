#pragma once

#include <cstdint>
#include <map>

namespace brel {
class S2C_VipStatus;
}

// The player's VIP status: points, the last daily gift and how often each VIP offer was bought.
class VipModel {
public:
    static VipModel* getInstance();
    virtual ~VipModel() = default;

    // Stores the fields the reply carries and posts 1432; a failed reply changes nothing.
    void setVipStatus(const brel::S2C_VipStatus& message);
    void reset() { *this = VipModel(); }

    uint32_t getTotalPoints() const { return m_totalPoints; }
    uint64_t getDailyGiftRewardTime() const { return m_dailyGiftRewardTime; }
    // 0 for an offer never bought.
    uint32_t getBoughtCount(uint32_t offerId) const;

private:
    VipModel() = default;

    uint32_t m_totalPoints = 0;
    uint64_t m_dailyGiftRewardTime = 0;
    std::map<uint32_t, uint32_t> m_boughtCounts;
};

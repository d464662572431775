#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace brel {
class S2C_GetOrders;
}

// The player's recharge orders and the gold spent per day and hour, as the server last sent them.
class OrdersData {
public:
    struct RechargeOrder {
        double amount = 0;
        uint64_t time = 0;
    };
    struct CostGoldOrder {
        uint32_t hour = 0;
        uint32_t amount = 0;
    };

    static OrdersData* getInstance();

    // Replaces each part the reply carries entries for.
    void initWithMessage(const brel::S2C_GetOrders& message);
    // The gold spent from the beginning of the local hour of t onwards.
    uint32_t getCostGoldSince(uint64_t t) const;
    bool hasCostGoldSince(uint64_t t, uint32_t amount) const { return getCostGoldSince(t) >= amount; }

    const std::vector<RechargeOrder>& getRechargeOrders() const { return m_rechargeOrders; }

private:
    OrdersData() = default;

    std::vector<RechargeOrder> m_rechargeOrders;
    // By the local midnight that begins the day (low 32 bits of the day time).
    std::map<uint32_t, std::vector<CostGoldOrder>> m_goldCosts;
};

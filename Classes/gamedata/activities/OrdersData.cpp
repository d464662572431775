#include "OrdersData.h"

#include <ctime>

#include "brel.pb.h"
#include "out_base.pb.h"

OrdersData* OrdersData::getInstance() {
    static OrdersData* instance = new OrdersData();
    return instance;
}

void OrdersData::initWithMessage(const brel::S2C_GetOrders& message) {
    if (message.recharges_size() > 0) {
        m_rechargeOrders.clear();
        for (const out_base::SimpleRechargeOrder& order : message.recharges())
            m_rechargeOrders.push_back({order.amount(), order.time()});
    }
    if (message.gold_costs_size() > 0) {
        m_goldCosts.clear();
        for (const out_base::CostGoldOrder& day : message.gold_costs()) {
            std::vector<CostGoldOrder> hours;
            for (const auto& cost : day.costs()) hours.push_back({cost.hour(), cost.amount()});
            m_goldCosts[uint32_t(day.day_time())] = hours;
        }
    }
}

uint32_t OrdersData::getCostGoldSince(uint64_t t) const {
    const time_t since = time_t(uint32_t(t));
    struct tm local {};
    localtime_r(&since, &local);
    const uint32_t hour = uint32_t(local.tm_hour);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    const uint32_t dayStart = uint32_t(mktime(&local));
    uint32_t sum = 0;
    for (auto day = m_goldCosts.rbegin(); day != m_goldCosts.rend() && day->first >= dayStart; ++day) {
        for (auto cost = day->second.rbegin(); cost != day->second.rend(); ++cost) {
            if (day->first == dayStart && cost->hour < hour) break;
            sum += cost->amount;
        }
    }
    return sum;
}

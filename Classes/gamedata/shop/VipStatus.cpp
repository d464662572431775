#include "VipStatus.h"

#include "brel.pb.h"

void VipStatus::update(const brel::S2C_VipStatus& message) {
    if (message.has_total_points()) m_totalPoints = message.total_points();
    if (message.has_daily_gift_reward_time()) m_dailyGiftRewardTime = message.daily_gift_reward_time();
    if (!message.has_bought_gifts()) return;
    m_buyCounts.clear();
    for (const auto& gift : message.bought_gifts().list()) m_buyCounts[gift.id()] = gift.count();
}

void VipStatus::reset() { *this = VipStatus(); }

uint32_t VipStatus::getBuyCount(uint32_t id) const {
    auto found = m_buyCounts.find(id);
    return found == m_buyCounts.end() ? 0 : found->second;
}

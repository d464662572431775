#include "VipModel.h"

#include "Payloads.h"
#include "brel.pb.h"

namespace {

const int kVipStatusChanged = 1432;

}  // namespace

VipModel* VipModel::getInstance() {
    static VipModel* instance = new VipModel();
    return instance;
}

void VipModel::setVipStatus(const brel::S2C_VipStatus& message) {
    if (message.ret() != 0) return;
    if (message.has_total_points()) m_totalPoints = message.total_points();
    if (message.has_daily_gift_reward_time()) m_dailyGiftRewardTime = message.daily_gift_reward_time();
    if (message.has_bought_gifts()) {
        m_boughtCounts.clear();
        for (const auto& gift : message.bought_gifts().list()) m_boughtCounts[gift.id()] = gift.count();
    }
    Payloads::post(kVipStatusChanged);
}

uint32_t VipModel::getBoughtCount(uint32_t offerId) const {
    auto it = m_boughtCounts.find(offerId);
    return it == m_boughtCounts.end() ? 0 : it->second;
}

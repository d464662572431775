#include "RoleMoneyTreeInfo.h"

#include "ServerTime.h"
#include "WateringClock.h"
#include "out_base.pb.h"

namespace {

const uint64_t kAwardDelay = 12 * 3600;

}  // namespace

void RoleMoneyTreeInfo::initWithMessage(const out_base::MoneyTreeData& message) {
    role_id = message.role_id();
    last_watering_time = message.last_watering_time();
    waters.clear();
    count = 0;
    for (const auto& water : message.waters()) {
        waters.emplace_back(water.role_id(), water.watering_time(), water.watering_count());
        count += int(water.watering_count());
    }
}

const RoleMoneyTreeWaterInfo* RoleMoneyTreeInfo::findWaterByRoleId(uint32_t roleId) const {
    for (auto water = waters.rbegin(); water != waters.rend(); ++water)
        if (water->getRoleId() == roleId) return &*water;
    return nullptr;
}

bool RoleMoneyTreeInfo::canWater(uint32_t roleId) const {
    if (count >= kMaxWaters) return false;
    const RoleMoneyTreeWaterInfo* first = nullptr;
    for (const RoleMoneyTreeWaterInfo& water : waters)
        if (water.getRoleId() == roleId) {
            first = &water;
            break;
        }
    if (!first) return true;
    const WateringClock now = WateringClock::now();
    const WateringClock watered = WateringClock::of(first->getWateringTime());
    if (watered.day == now.day) return now.afterDayStart() && !watered.afterDayStart();
    return now.afterDayStart() || now.day - watered.day > 1;
}

uint64_t RoleMoneyTreeInfo::getAwardCountdown() const {
    const uint64_t now = ServerTime::getInstance()->getCurrentTime();
    if (last_watering_time >= now) return kAwardDelay;
    const uint64_t passed = now - last_watering_time;
    return passed < kAwardDelay ? kAwardDelay - passed : 0;
}

void RoleMoneyTreeInfo::reset() {
    waters.clear();
    count = 0;
}

#include "RoleMoneyTreeDataManager.h"

#include <algorithm>

#include "BuddyDataManager.h"
#include "BuddyInfo.h"
#include "DataManager.h"
#include "MoneyTreeSenders.h"
#include "WateringClock.h"
#include "out_base.pb.h"

namespace {

const int kOpenLevel = 7;

// A watering of the player's that spends one of the current watering day's.
bool spentToday(const WateringClock& watered, const WateringClock& now) {
    if (now.afterDayStart()) return watered.day == now.day && watered.afterDayStart();
    return now.day - watered.day < 2;
}

}  // namespace

RoleMoneyTreeDataManager* RoleMoneyTreeDataManager::getInstance() {
    static RoleMoneyTreeDataManager instance;
    return &instance;
}

void RoleMoneyTreeDataManager::updateMoneyTreeInfo(const out_base::MoneyTreeData& message) {
    RoleMoneyTreeInfo* tree = findMoneyTreeInfoByRoleId(message.role_id());
    if (!tree) tree = &m_trees.emplace_back();
    tree->initWithMessage(message);
}

RoleMoneyTreeInfo* RoleMoneyTreeDataManager::findMoneyTreeInfoByRoleId(uint32_t roleId) {
    for (RoleMoneyTreeInfo& tree : m_trees)
        if (tree.getRoleId() == roleId) return &tree;
    return nullptr;
}

void RoleMoneyTreeDataManager::setWaterCount(uint32_t roleId, int count) {
    if (RoleMoneyTreeInfo* tree = findMoneyTreeInfoByRoleId(roleId)) tree->setCurDayWaterCount(count);
}

void RoleMoneyTreeDataManager::resetMoneyTree(uint32_t roleId) {
    if (RoleMoneyTreeInfo* tree = findMoneyTreeInfoByRoleId(roleId)) tree->reset();
}

int RoleMoneyTreeDataManager::getRemainWaterTimes() const {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    if (role.level < kOpenLevel) return 0;
    const WateringClock now = WateringClock::now();
    int spent = 0;
    for (const RoleMoneyTreeInfo& tree : m_trees) {
        const RoleMoneyTreeWaterInfo* own = tree.findWaterByRoleId(role.id);
        if (own && spentToday(WateringClock::of(own->getWateringTime()), now)) ++spent;
    }
    return std::max(0, kWatersPerDay - spent);
}

int RoleMoneyTreeDataManager::requestMoneyTreeInfos() const {
    std::vector<uint32_t> roles = {uint32_t(DataManager::getInstance()->getRoleInfo().id)};
    for (const BuddyDataManager::Entry& buddy : BuddyDataManager::getInstance()->getFriendList())
        roles.push_back(uint32_t(buddy->getId()));
    return MoneyTreeSenders::sendGetMoneyTreeInfo(roles);
}

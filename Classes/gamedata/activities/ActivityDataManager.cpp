#include "ActivityDataManager.h"

#include <algorithm>
#include <cstdlib>

#include "ActivityConfigTable.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "DataManager.h"
#include "IMoneyTreeCount.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "ServerTime.h"
#include "cocoa/CCInteger.h"
#include "out_base.pb.h"

namespace {

const uint32_t kTakenFromTheStart = 3000;
const float kRefreshSeconds = 10.0f;
const int kHomeBadge = 4;
const int kMoneyTreeType = 4;
const int kHiddenType = 5;
const int kHourWindowType = 2;
const int kHourWindowLevel = 9;

ActivityDataManager* g_instance = nullptr;
IMoneyTreeCount* g_moneyTree = nullptr;

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }
ActivityConfigTable* table() { return ActivityConfigTable::getInstance(); }

void destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

bool isOpen(const ActivityCfgData& row, uint64_t now) {
    return row.start_time <= now && (row.end_time == 0 || now <= row.end_time);
}

}  // namespace

ActivityDataManager* ActivityDataManager::getInstance() {
    if (!g_instance) {
        g_instance = new ActivityDataManager();
        std::atexit(&destroyInstance);
    }
    return g_instance;
}

void ActivityDataManager::setMoneyTreeCount(IMoneyTreeCount* count) { g_moneyTree = count; }

IMoneyTreeCount* ActivityDataManager::moneyTreeCount() { return g_moneyTree; }

ActivityDataManager::ActivityDataManager() { buildActivities(); }

ActivityDataManager::~ActivityDataManager() { stopRefresh(); }

void ActivityDataManager::buildActivities() {
    for (const ActivityCfgData* row : table()->getActivityCfgs()) {
        const uint32_t id = uint32_t(row->id);
        m_activities.erase(id);
        ActivityDataInfo& record = m_activities.emplace(id, ActivityDataInfo(id, row)).first->second;
        if (id == kTakenFromTheStart) record.setState(ActivityDataInfo::kTaken);
    }
    scheduler()->scheduleSelector(schedule_selector(ActivityDataManager::onRefreshTimer), this, kRefreshSeconds, false);
    refreshActivityStates(kHomeBadge, 0);
}

void ActivityDataManager::reset() {
    stopRefresh();
    m_activities.clear();
    buildActivities();
}

void ActivityDataManager::stopRefresh() {
    scheduler()->unscheduleSelector(schedule_selector(ActivityDataManager::onRefreshTimer), this);
}

void ActivityDataManager::onRefreshTimer(float) { refreshActivityStates(0, 0); }

ActivityDataInfo* ActivityDataManager::find(uint32_t id) {
    auto found = m_activities.find(id);
    return found == m_activities.end() ? nullptr : &found->second;
}

const ActivityDataInfo* ActivityDataManager::getActivityInfo(uint32_t id) const {
    auto found = m_activities.find(id);
    return found == m_activities.end() ? nullptr : &found->second;
}

void ActivityDataManager::applyActivity(const out_base::Activity& activity, int refreshNow) {
    ActivityDataInfo* record = find(activity.id());
    if (!record) return;
    record->setState(ActivityDataInfo::kTaken);
    record->setEndTime(activity.end_time());
    if (refreshNow == 1) refreshActivityStates(record->getCfg()->type, 0);
}

void ActivityDataManager::removeActivity(uint32_t id, int refreshNow) {
    ActivityDataInfo* record = find(id);
    if (!record) return;
    record->setEndTime(0);
    record->setState(ActivityDataInfo::kClaimable);
    if (refreshNow == 1) refreshActivityStates(record->getCfg()->type, 0);
}

int ActivityDataManager::getActivityState(uint32_t id) const {
    const ActivityDataInfo* record = getActivityInfo(id);
    if (record && record->getState() == ActivityDataInfo::kTaken) return ActivityDataInfo::kTaken;
    const ActivityCfgData* row = table()->getActivityCfg(int(id));
    if (!row) return ActivityDataInfo::kNotAvailable;
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    bool claimable = false;
    switch (row->type) {
        case 1:
            claimable = role.recharge_count != 0;
            break;
        case kHourWindowType: {
            const int hour = ServerTime::getInstance()->getCurrentHour();
            claimable = row->value_1 <= hour && hour < row->value_2;
            break;
        }
        case 3:
        case kMoneyTreeType:
            claimable = true;
            break;
        default:
            break;
    }
    return claimable ? ActivityDataInfo::kClaimable : ActivityDataInfo::kNotAvailable;
}

int ActivityDataManager::refreshActivityStates(int tag, int type) {
    for (const ActivityCfgData* row : table()->getActivityCfgs()) {
        ActivityDataInfo* record = find(uint32_t(row->id));
        if (record && (type == 0 || record->getCfg()->type == type))
            record->setState(getActivityState(record->getId()));
    }
    return countClaimableForTag(tag);
}

bool ActivityDataManager::isActivityGroupFinished(int type) const {
    const std::vector<ActivityCfgData*> rows = table()->getActivityCfgsByType(type);
    if (rows.empty() || rows.front()->is_delete == 0) return false;
    const uint64_t now = uint64_t(int64_t(int32_t(ServerTime::getInstance()->getCurrentTime())));
    for (const ActivityCfgData* row : rows) {
        if (!isOpen(*row, now)) return true;
        const ActivityDataInfo* record = getActivityInfo(uint32_t(row->id));
        if (!record || record->getState() != ActivityDataInfo::kTaken) return false;
    }
    return true;
}

int ActivityDataManager::countClaimableActivities(int type, int tag) const {
    if (isActivityGroupFinished(type) || table()->getTagByType(type) != tag) return 0;
    int count = 0;
    for (const ActivityCfgData* row : table()->getActivityCfgsByType(type)) {
        const ActivityDataInfo* record = getActivityInfo(uint32_t(row->id));
        if (record && record->getState() == ActivityDataInfo::kClaimable) ++count;
    }
    return count;
}

int ActivityDataManager::countClaimableForTag(int tag) {
    const int sum = claimableForTag(tag);
    Payloads::post<kActivityStatesCounted>(engine::CCInteger::create(sum), nullptr, true);
    Payloads::post<kActivityStatesChanged>(engine::CCInteger::create(sum), nullptr, true);
    return sum;
}

int ActivityDataManager::claimableForTag(int tag) const {
    int sum = 0;
    for (int type : table()->getActivityTypes()) {
        const bool ofTag = table()->getTagByType(type) == tag;
        if (type == kMoneyTreeType && ofTag) {
            sum += g_moneyTree ? g_moneyTree->getWaterCountLeft() : 0;
        } else if (type == kHiddenType) {
            continue;
        } else if (type == kHourWindowType && ofTag) {
            if (DataManager::getInstance()->getRoleInfo().level >= kHourWindowLevel)
                sum += countClaimableActivities(type, tag);
        } else {
            sum += countClaimableActivities(type, tag);
        }
    }
    return sum;
}

std::vector<const ActivityDataInfo*> ActivityDataManager::getActivityInfosByType(int type, int state) const {
    std::vector<const ActivityDataInfo*> infos;
    for (const ActivityCfgData* row : table()->getActivityCfgsByType(type)) {
        const ActivityDataInfo* record = getActivityInfo(uint32_t(row->id));
        if (record && (state == 0 || record->getState() == state)) infos.push_back(record);
    }
    return infos;
}

const ActivityCfgData* ActivityDataManager::getNextActivityCfg(int type) const {
    const std::vector<const ActivityDataInfo*> taken = getActivityInfosByType(type, ActivityDataInfo::kTaken);
    if (taken.empty()) return table()->getActivityCfgByTypeAndFront(type, 0);
    uint32_t highest = 0;
    for (const ActivityDataInfo* record : taken) highest = std::max(highest, record->getId());
    return table()->getActivityCfgByTypeAndFront(type, int(highest));
}

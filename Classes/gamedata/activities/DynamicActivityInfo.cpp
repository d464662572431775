#include "DynamicActivityInfo.h"

#include <algorithm>
#include <map>

#include "DynamicActivityChildInfo.h"
#include "ServerTime.h"
#include "TableFile.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"

DynamicActivityInfo* DynamicActivityInfo::create() { return engine::ccFinishCreate(new DynamicActivityInfo(), true); }

DynamicActivityInfo::DynamicActivityInfo() : children(engine::CCArray::create()) { children->retain(); }

DynamicActivityInfo::~DynamicActivityInfo() { children->release(); }

bool DynamicActivityInfo::initWithActivity(const out_base::ConfigurableActivity& message) {
    id = message.id();
    start_time = message.start_time();
    end_time = message.end_time();
    version = message.version();
    icon_name = message.icon_name();
    icon_file = getMainResourcePath("activity", message.icon_path().c_str(), "png");
    if (message.has_tag()) tag = message.tag();
    return true;
}

bool DynamicActivityInfo::initWithMessage(const brel::S2C_EnterActivityUI& message) {
    if (message.ret() != 0 || !message.has_ca()) return false;
    if (id != 0 && id != message.ca().id()) return false;
    initWithActivity(message.ca());
    title = message.title();
    des = message.des();
    type = message.type();
    if (message.has_tag()) tag = message.tag();
    seen_version = version;

    std::map<uint32_t, DynamicActivityChildInfo*> branches;
    for (const auto& branch : message.cabs()) {
        DynamicActivityChildInfo* child = DynamicActivityChildInfo::create(id);
        child->initWithMessage(branch);
        branches[child->id] = child;
    }
    children->removeAllObjects();
    for (const auto& [branchId, child] : branches) children->addObject(child);
    return true;
}

bool DynamicActivityInfo::updateState(const brel::S2C_ConfigurableActivityState& message) {
    if (message.ret() != 0 || message.id() != id) return false;
    // The three lists run in parallel; entries past the shortest are not read.
    const int listed = std::min({message.branch_id_size(), message.count_size(), message.sum_size()});
    for (int i = 0; i < listed; ++i) {
        DynamicActivityChildInfo* child = getChildInfo(message.branch_id(i));
        if (!child) continue;
        child->count = message.count(i);
        child->sum = message.sum(i);
    }
    return true;
}

DynamicActivityChildInfo* DynamicActivityInfo::getChildInfo(uint32_t n) const {
    if (n == 0 || n > children->count()) return nullptr;
    return static_cast<DynamicActivityChildInfo*>(children->objectAtIndex(n - 1));
}

bool DynamicActivityInfo::isOpen() const {
    const uint64_t now = ServerTime::getInstance()->getCurrentTime();
    return start_time <= now && now <= end_time;
}

uint64_t DynamicActivityInfo::getRemainingTime() const {
    const uint64_t now = ServerTime::getInstance()->getCurrentTime();
    return now < end_time ? end_time - now : 0;
}

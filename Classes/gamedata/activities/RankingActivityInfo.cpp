#include "RankingActivityInfo.h"

#include <map>

#include "RankingActivityChildInfo.h"
#include "ServerTime.h"
#include "TableFile.h"
#include "cocoa/CCArray.h"
#include "out_base.pb.h"

namespace {

uint64_t now() { return ServerTime::getInstance()->getCurrentTime(); }

}  // namespace

RankingActivityInfo* RankingActivityInfo::create() { return engine::ccFinishCreate(new RankingActivityInfo(), true); }

RankingActivityInfo::RankingActivityInfo() : children(engine::CCArray::create()) { children->retain(); }

RankingActivityInfo::~RankingActivityInfo() { children->release(); }

bool RankingActivityInfo::initWithMessage(const out_base::RankActivity& message) {
    id = message.id();
    start_time = message.start_time();
    settle_time = message.settle_time();
    end_time = message.end_time();
    icon_name = message.icon_name();
    title = message.title();
    desc = message.desc();
    type = message.type();
    tag = message.tag();
    icon_file = getMainResourcePath("activity", message.icon_path().c_str(), "png");
    std::map<uint32_t, RankingActivityChildInfo*> bands;
    for (const auto& branch : message.branches()) {
        RankingActivityChildInfo* band = RankingActivityChildInfo::create(id);
        band->initWithMessage(branch);
        bands[band->id] = band;
    }
    children->removeAllObjects();
    for (const auto& [bandId, band] : bands) children->addObject(band);
    return true;
}

RankingActivityChildInfo* RankingActivityInfo::getChildInfo(uint32_t n) const {
    if (n == 0 || n > children->count()) return nullptr;
    return static_cast<RankingActivityChildInfo*>(children->objectAtIndex(n - 1));
}

bool RankingActivityInfo::isOpen() const { return start_time <= now() && now() <= end_time; }

bool RankingActivityInfo::isReceivePeriod() const { return settle_time <= now() && now() <= end_time; }

uint64_t RankingActivityInfo::getRemainingSettleTime() const {
    const uint64_t current = now();
    return current < settle_time ? settle_time - current : 0;
}

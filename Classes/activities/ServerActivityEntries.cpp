// The hub's entries of the activities the server defines at run time.
#include "ActivityMenuEntries.h"

#include "DynamicActivityInfo.h"
#include "DynamicActivityModel.h"
#include "RankingActivityInfo.h"
#include "RankingActivityModel.h"
#include "cocoa/CCArray.h"

using namespace engine;

namespace ActivityMenuEntries {

namespace {

template <typename Info>
void addOpen(CCArray* activities, int tab, int type, std::vector<ActivityMenuEntry>& entries) {
    const unsigned count = activities ? activities->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        const Info* info = dynamic_cast<Info*>(activities->objectAtIndex(i));
        if (!info || !info->isOpen() || int(info->tag) != tab) continue;
        entries.push_back({info->icon_file, int(info->id), type, info->icon_name, 0});
    }
}

}  // namespace

std::vector<ActivityMenuEntry> listServerActivities(int tab) {
    std::vector<ActivityMenuEntry> entries;
    addOpen<DynamicActivityInfo>(DynamicActivityModel::getInstance()->getActivityArray(), tab, kDynamicActivity,
                                 entries);
    addOpen<RankingActivityInfo>(RankingActivityModel::getInstance()->getActivityArray(), tab, kRankingActivity,
                                 entries);
    return entries;
}

void requestServerActivities() { DynamicActivityModel::getInstance()->requestActivities(); }

}  // namespace ActivityMenuEntries

#include "ActivityConfigTable.h"

#include "TableFile.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

const IntAttribute<ActivityCfgData> kLeadingInts[] = {
    {"id", &ActivityCfgData::id},           {"type", &ActivityCfgData::type},
    {"value_1", &ActivityCfgData::value_1}, {"value_2", &ActivityCfgData::value_2},
    {"is_loop", &ActivityCfgData::is_loop}, {"is_delete", &ActivityCfgData::is_delete},
    {"pic", &ActivityCfgData::pic},
};

const TextAttribute<ActivityCfgData> kComments[] = {
    {"comment0", &ActivityCfgData::comment0},
    {"comment1", &ActivityCfgData::comment1},
    {"comment2", &ActivityCfgData::comment2},
    {"comment3", &ActivityCfgData::comment3},
};

std::string numbered(const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof(name), pattern, number);
    return name;
}

ActivityAwardInfo* readAward(tinyxml2::XMLElement* row, int number) {
    auto* award = new ActivityAwardInfo();
    award->award_type = getNumberedProp(row, "award_type_%d", number);
    award->award_value = getNumberedProp(row, "award_value_%d", number);
    award->icon_index = getNodePropForChar(row, numbered("icon_index_%d", number).c_str());
    award->icon = getNodePropForChar(row, numbered("icon_%d", number).c_str());
    award->summary = getNodePropForChar(row, numbered("summary_%d", number).c_str());
    if (award->icon_index != "0") {
        char folder[128];
        std::snprintf(folder, sizeof(folder), "icon/%s", award->icon_index.c_str());
        award->icon = getMainResourcePath(folder, award->icon.c_str(), "png");
    }
    return award;
}

}  // namespace

ActivityCfgData::~ActivityCfgData() {
    for (ActivityAwardInfo* award : awards) delete award;
}

ActivityConfigTable* ActivityConfigTable::getInstance() {
    static ActivityConfigTable* instance = new ActivityConfigTable();
    return instance;
}

ActivityConfigTable::ActivityConfigTable() {
    load("zconfig/activity_info.xml");
    sortActivities();
}

ActivityConfigTable::~ActivityConfigTable() {
    for (ActivityCfgData* row : rows_) delete row;
}

int ActivityConfigTable::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new ActivityCfgData();
        readIntAttributes(row, *cfg, kLeadingInts);
        readTextAttributes(row, *cfg, kComments);
        cfg->front_activity_id = getNodePropForInt(row, "front_activity_id");
        cfg->description = getNodePropForChar(row, "description");
        cfg->start_level = getNodePropForInt(row, "start_level");
        for (int number = 1; number <= 4; ++number) cfg->awards.push_back(readAward(row, number));
        cfg->sort = getNodePropForInt(row, "sort");
        cfg->is_show = getNodePropForFlag(row, "is_show");
        cfg->tag = getNodePropForInt(row, "tag");
        rows_.push_back(cfg);
    });
}

// Selection sort on the sort key; among equal keys the last one is chosen, as the files expect.
void ActivityConfigTable::sortActivities() {
    for (size_t i = 0; i + 1 < rows_.size(); ++i) {
        size_t chosen = i;
        for (size_t j = i; j < rows_.size(); ++j)
            if (rows_[j]->sort <= rows_[chosen]->sort) chosen = j;
        if (chosen != i) std::swap(rows_[i], rows_[chosen]);
    }
}

template <typename Test>
ActivityCfgData* ActivityConfigTable::findFirst(Test test) const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&test](const ActivityCfgData* row) { return test(*row); });
    return found == rows_.end() ? nullptr : *found;
}

ActivityCfgData* ActivityConfigTable::getActivityCfg(int id) const {
    return findFirst([id](const ActivityCfgData& row) { return row.id == id; });
}

std::vector<ActivityCfgData*> ActivityConfigTable::getActivityCfgsByType(int type) const {
    std::vector<ActivityCfgData*> found;
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(found),
                 [type](const ActivityCfgData* row) { return row->type == type; });
    return found;
}

ActivityCfgData* ActivityConfigTable::getActivityCfgByTypeAndFront(int type, int frontId) const {
    return findFirst(
        [type, frontId](const ActivityCfgData& row) { return row.type == type && row.front_activity_id == frontId; });
}

std::vector<int> ActivityConfigTable::getActivityTypes() const {
    std::vector<int> types;
    for (const ActivityCfgData* row : rows_)
        if (std::find(types.begin(), types.end(), row->type) == types.end()) types.push_back(row->type);
    return types;
}

std::vector<int> ActivityConfigTable::getShownActivityTypes(unsigned playerLevel) const {
    std::vector<int> types;
    for (const ActivityCfgData* row : rows_) {
        if (!row->is_show || std::find(types.begin(), types.end(), row->type) != types.end()) continue;
        if (playerLevel >= static_cast<unsigned>(row->start_level)) types.push_back(row->type);
    }
    return types;
}

int ActivityConfigTable::getTagByType(int type) const {
    const ActivityCfgData* row = findFirst([type](const ActivityCfgData& r) { return r.type == type; });
    return row ? row->tag : -1;
}

std::string ActivityConfigTable::getComment0ByType(int type) const {
    const ActivityCfgData* row = findFirst([type](const ActivityCfgData& r) { return r.type == type; });
    return row ? row->comment0 : "";
}

void ActivityConfigTable::setActivityTime(int id, uint64_t start, uint64_t end) {
    if (ActivityCfgData* row = getActivityCfg(id)) {
        row->start_time = start;
        row->end_time = end;
    }
}

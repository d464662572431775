#ifndef CLASSES_DATA_ACTIVITYCONFIGTABLE_H
#define CLASSES_DATA_ACTIVITYCONFIGTABLE_H

#include <cstdint>
#include <string>
#include <vector>

// One award entry of an activity.
struct ActivityAwardInfo {
    int award_type = 0;
    int award_value = 0;
    std::string icon_index;
    std::string icon;
    std::string summary;
};

// One activity; its start and end times come from the server.
struct ActivityCfgData {
    ActivityCfgData() = default;
    ~ActivityCfgData();
    ActivityCfgData(const ActivityCfgData&) = delete;
    ActivityCfgData& operator=(const ActivityCfgData&) = delete;

    int id = 0;
    int type = 0;
    int value_1 = 0;
    int value_2 = 0;
    int is_loop = 0;
    int is_delete = 0;
    int pic = 0;
    std::string comment0;
    std::string comment1;
    std::string comment2;
    std::string comment3;
    // Always four, for award numbers 1 to 4; owned.
    std::vector<ActivityAwardInfo*> awards;
    int front_activity_id = 0;
    std::string description;
    int sort = 0;
    bool is_show = false;
    int start_level = 0;
    uint64_t start_time = 0;
    uint64_t end_time = 0;
    int tag = 0;
};

// "zconfig/activity_info.xml", sorted by the sort key after reading.
class ActivityConfigTable {
public:
    static ActivityConfigTable* getInstance();
    virtual ~ActivityConfigTable();

    int load(const std::string& path);
    const std::vector<ActivityCfgData*>& getActivityCfgs() const { return rows_; }
    ActivityCfgData* getActivityCfg(int id) const;
    std::vector<ActivityCfgData*> getActivityCfgsByType(int type) const;
    ActivityCfgData* getActivityCfgByTypeAndFront(int type, int frontId) const;
    // The distinct types in order of first appearance.
    std::vector<int> getActivityTypes() const;
    // The distinct types of the shown rows open at the player's level.
    std::vector<int> getShownActivityTypes(unsigned playerLevel) const;
    // The tag of the type's first row; -1 when the type has none.
    int getTagByType(int type) const;
    std::string getComment0ByType(int type) const;
    void setActivityTime(int id, uint64_t start, uint64_t end);

private:
    ActivityConfigTable();
    void sortActivities();
    template <typename Test>
    ActivityCfgData* findFirst(Test test) const;

    std::vector<ActivityCfgData*> rows_;
};

#endif

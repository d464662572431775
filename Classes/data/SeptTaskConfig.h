#ifndef CLASSES_DATA_SEPTTASKCONFIG_H
#define CLASSES_DATA_SEPTTASKCONFIG_H

#include <string>
#include <vector>

#include "RowMap.h"

struct SeptTaskCfg {
    int id = 0;
    int child_id = 0;
    std::string name;
    std::string desc;
    int scene = 0;
    int open_level = 0;
    int chapter_id = 0;
    int front_sept_task_id = 0;
    int complete_type = 0;
    int complete_val = 0;
    int consumption_type = 0;
    int consumption_val = 0;
    int award_type_1 = 0;
    int award_val_1 = 0;
    int award_type_2 = 0;
    int award_val_2 = 0;
    int award_type_3 = 0;
    int award_val_3 = 0;
};

// "zconfig/sept_task_info.xml".
class SeptTaskConfig {
public:
    static SeptTaskConfig* getInstance();
    virtual ~SeptTaskConfig() = default;

    int load(const std::string& path);
    SeptTaskCfg* getSeptTaskCfg(int id) const { return rows_.find(id); }
    // The task that follows the given one.
    SeptTaskCfg* getSeptTaskCfgByFrontTask(int taskId) const;
    std::vector<SeptTaskCfg*> getSeptTaskCfgsByChapterId(int chapterId) const;
    // The first knight of the monster that the chapter's boss task asks to defeat; 0 when none.
    unsigned getChapterBossKnightId(int chapterId) const;

private:
    SeptTaskConfig();

    RowMap<int, SeptTaskCfg> rows_;
};

#endif

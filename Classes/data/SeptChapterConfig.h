#ifndef CLASSES_DATA_SEPTCHAPTERCONFIG_H
#define CLASSES_DATA_SEPTCHAPTERCONFIG_H

#include <string>

#include "RowMap.h"

struct SeptChapterCfg {
    int id = 0;
    int chapter = 0;
    int clear_lv = 0;
    std::string name;
    std::string desc;
    int task_number = 0;
    int front_chapter_id = 0;
    int chapter_map = 0;
};

// "zconfig/sept_chapter_info.xml".
class SeptChapterConfig {
public:
    static SeptChapterConfig* getInstance();
    virtual ~SeptChapterConfig() = default;

    int load(const std::string& path);
    SeptChapterCfg* getSeptChapterCfg(int id) const { return rows_.find(id); }
    const RowMap<int, SeptChapterCfg>::Index& getSeptChapterCfgs() const { return rows_.rows(); }

private:
    SeptChapterConfig();

    RowMap<int, SeptChapterCfg> rows_;
};

#endif

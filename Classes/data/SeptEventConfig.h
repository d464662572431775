#ifndef CLASSES_DATA_SEPTEVENTCONFIG_H
#define CLASSES_DATA_SEPTEVENTCONFIG_H

#include <string>

#include "RowMap.h"

struct SeptEventCfg {
    int id = 0;
    std::string title;
    std::string words;
};

// "zconfig/sept_event_info.xml".
class SeptEventConfig {
public:
    static SeptEventConfig* getInstance();
    virtual ~SeptEventConfig() = default;

    int load(const std::string& path);
    SeptEventCfg* getSeptEventCfg(int type) const { return rows_.find(type); }

private:
    SeptEventConfig();

    RowMap<int, SeptEventCfg> rows_;
};

#endif

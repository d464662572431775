#ifndef CLASSES_DATA_SEPTTECHNOLOGYCONFIG_H
#define CLASSES_DATA_SEPTTECHNOLOGYCONFIG_H

#include <string>

#include "RowMap.h"

struct SeptTechnologyCfg {
    int id = 0;
    std::string tech_name;
    int tech_id = 0;
    int tech_level = 0;
    int tech_upgrade_honor = 0;
    int type = 0;
    int value = 0;
    std::string desc;
};

// "zconfig/sept_tech.xml": one row per level of each clan technology.
class SeptTechnologyConfig {
public:
    static SeptTechnologyConfig* getInstance();
    virtual ~SeptTechnologyConfig() = default;

    int load(const std::string& path);
    SeptTechnologyCfg* getSeptTechnologyCfg(int id) const { return rows_.find(id); }
    // The first row in ascending id order of that technology and level.
    SeptTechnologyCfg* getSeptTechnologyCfgByLevel(int techId, int level) const;

private:
    SeptTechnologyConfig();

    RowMap<int, SeptTechnologyCfg> rows_;
};

#endif

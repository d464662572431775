#ifndef CLASSES_DATA_STRATEGYCONFIGTABLE_H
#define CLASSES_DATA_STRATEGYCONFIGTABLE_H

#include <string>
#include <vector>

#include "RowMap.h"

// One row of the strategy guide.
struct StrategyCfg {
    int id = 0;
    int group = 0;
    int icon = 0;
    std::string icon_path;
    std::string head_title;
    std::string title;
    int faction = 0;
    std::string comment;
};

// "zconfig/helper_info.xml".
class StrategyConfigTable {
public:
    static StrategyConfigTable* getInstance();
    virtual ~StrategyConfigTable() = default;

    int load(const std::string& path);
    std::vector<StrategyCfg*> getStrategyCfgsByGroup(int group) const;

private:
    StrategyConfigTable();

    RowMap<int, StrategyCfg> rows_;
};

#endif

#ifndef CLASSES_DATA_HAPPYTABLECONFIG_H
#define CLASSES_DATA_HAPPYTABLECONFIG_H

#include <string>

#include "RowMap.h"

// One award of the rotary table.
struct HappyTableCfg {
    unsigned id = 0;
    std::string name;
    int quality = 0;
    std::string comment;
    int type = 0;
    int value = 0;
    int size = 0;
    int turntable_type = 0;
    int index = 0;
    int drawn_probability = 0;
    std::string icon;
    int tpye_icon = 0;
};

// "zconfig/turntable_info.xml".
class HappyTableConfig {
public:
    static HappyTableConfig* getInstance();
    virtual ~HappyTableConfig() = default;

    int load(const std::string& path);
    HappyTableCfg* getHappyTableCfg(unsigned id) const { return rows_.find(id); }

private:
    HappyTableConfig();

    RowMap<unsigned, HappyTableCfg> rows_;
};

#endif

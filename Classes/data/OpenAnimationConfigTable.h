#ifndef CLASSES_DATA_OPENANIMATIONCONFIGTABLE_H
#define CLASSES_DATA_OPENANIMATIONCONFIGTABLE_H

#include <string>
#include <vector>

#include "RowMap.h"

// One dialogue line of the opening animation.
struct OpenAnimationCfg {
    int step = 0;
    std::string talk;
    int talk_type = 0;
    int role = 0;
    int group = 0;
};

// "zconfig/begin.xml", keyed by step.
class OpenAnimationConfigTable {
public:
    static OpenAnimationConfigTable* getInstance();
    virtual ~OpenAnimationConfigTable() = default;

    int load(const std::string& path);
    OpenAnimationCfg* getOpenAnimationCfg(int step) const { return rows_.find(step); }
    std::vector<OpenAnimationCfg*> getOpenAnimationCfgsByGroup(int group) const;

private:
    OpenAnimationConfigTable();

    RowMap<int, OpenAnimationCfg> rows_;
};

#endif

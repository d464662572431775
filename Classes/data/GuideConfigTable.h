#ifndef CLASSES_DATA_GUIDECONFIGTABLE_H
#define CLASSES_DATA_GUIDECONFIGTABLE_H

#include <string>
#include <vector>

#include "RowMap.h"
#include "cocoa/CCPoint.h"

// One step of the new-player guide.
struct GuideCfg {
    int id = 0;
    bool is_submit = false;
    bool is_weak_guide = false;
    bool is_change = false;
    bool is_skip = false;
    int group = 0;
    int step = 0;
    int open_level = 0;
    int guide_type = 0;
    int maskx = 0;
    int masky = 0;
    int maskw = 0;
    int maskh = 0;
    int directtype = 0;
    int directx = 0;
    int directy = 0;
    std::string comment;
    std::string arrow_text;
    int open_ui = 0;
    int skip_step = 0;
    std::string scene;
};

// "zconfig/newplayer.xml", keyed by step.
class GuideConfigTable {
public:
    static GuideConfigTable* getInstance();
    virtual ~GuideConfigTable() = default;

    int load(const std::string& path);
    GuideCfg* getGuideCfg(int id) const;
    GuideCfg* getGuideCfgByStep(int step) const { return rows_.find(step); }
    std::vector<GuideCfg*> getGuideCfgsByGroup(int group) const;
    // (smallest, largest) step of the group, searched from 10000 and 0.
    engine::CCPoint getStepRange(int group) const;

private:
    GuideConfigTable();

    RowMap<int, GuideCfg> rows_;
};

#endif

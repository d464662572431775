#ifndef CLASSES_DATA_SEPTCONFIG_H
#define CLASSES_DATA_SEPTCONFIG_H

#include <map>
#include <string>

#include "RowMap.h"

#include <tinyxml2.h>

struct SeptLevelCfg {
    int id = 0;
    int upcontribute = 0;
    int fourth = 0;
    int third = 0;
    int vice = 0;
    int master = 0;
    int members = 0;
    std::string icon;
    int task_count = 0;
    int battle_member_exploit = 0;
    int battle_member_contribute = 0;
    int battle_contribute = 0;
};

// "zconfig/sept.xml": nine head values, then the texts, the position rights and the level rows.
class SeptConfig {
public:
    static SeptConfig* getInstance();
    virtual ~SeptConfig() = default;

    int load(const std::string& path);
    SeptLevelCfg* getSeptLevelCfg(int level) const { return levels_.find(level); }
    std::string getSeptText(int id) const;
    // The name of a clan position (0 the ordinary members); empty when the table has none.
    std::string getPositionName(int position) const { return getSeptText(position); }
    int getPositionRights(int key) const;
    int getCreateSeptGold() const { return heads_[2]; }
    int getMaxSeptLevel() const { return heads_[4]; }
    int getContributePercent() const { return heads_[7]; }

private:
    SeptConfig();
    void readSections(tinyxml2::XMLElement* root);

    RowMap<int, SeptLevelCfg> levels_;
    std::map<int, std::string> texts_;
    std::map<int, int> rights_;
    int heads_[9] = {};
};

#endif

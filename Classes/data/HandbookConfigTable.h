#ifndef CLASSES_DATA_HANDBOOKCONFIGTABLE_H
#define CLASSES_DATA_HANDBOOKCONFIGTABLE_H

#include <string>
#include <vector>

#include "RowMap.h"

// One handbook entry: up to five ids it stands for, in a category (subtype 1 to 10).
struct HandbookCfg {
    int id = 0;
    int type = 0;
    std::string name;
    int value_1 = 0;
    int value_2 = 0;
    int value_3 = 0;
    int value_4 = 0;
    int value_5 = 0;
    int subtype = 0;
};

// "zconfig/handbook_info.xml".
class HandbookConfigTable {
public:
    static HandbookConfigTable* getInstance();
    virtual ~HandbookConfigTable() = default;

    int load(const std::string& path);
    std::vector<HandbookCfg*> getHandbookCfgsBySubtype(int subtype) const;
    std::vector<HandbookCfg*> getFirstTabCfgs() const;
    std::vector<HandbookCfg*> getSecondTabCfgs() const;
    std::vector<HandbookCfg*> getThirdTabCfgs() const;
    // The first entry in id order holding the value whose subtype the category accepts.
    HandbookCfg* findHandbookCfgByValue(int value, int category) const;

private:
    HandbookConfigTable();
    std::vector<HandbookCfg*> getCfgsBySubtypes(int first, int last) const;

    RowMap<int, HandbookCfg> rows_;
};

#endif

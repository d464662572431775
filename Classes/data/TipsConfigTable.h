#ifndef CLASSES_DATA_TIPSCONFIGTABLE_H
#define CLASSES_DATA_TIPSCONFIGTABLE_H

#include <map>
#include <string>

// "zconfig/tips_info.xml": tip texts by (type, id).
class TipsConfigTable {
public:
    static TipsConfigTable* getInstance();

    int load(const std::string& path);
    // "" when the type or the id is absent.
    std::string getTips(int type, int id) const;

private:
    TipsConfigTable();

    std::map<int, std::map<int, std::string>> tips_;
};

#endif

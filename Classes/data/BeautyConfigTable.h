#ifndef CLASSES_DATA_BEAUTYCONFIGTABLE_H
#define CLASSES_DATA_BEAUTYCONFIGTABLE_H

#include <string>

#include "RowMap.h"

// One beauty at one star.
struct BeautyCfg {
    int id = 0;
    std::string name;
    int name_id = 0;
    int unlock_level = 0;
    int condition_type = 0;
    std::string condition_value;
    int condition_type2 = 0;
    std::string condition_value2;
    int star = 0;
    int rising_id = 0;
    int max_star_count = 0;
    int max_level = 0;
    int init_exp = 0;
    int exp_growth = 0;
    int candle_cost = 0;
    int buff_type = 0;
    int buff_init = 0;
    int buff_growth = 0;
    int attack = 0;
    int defense = 0;
    std::string hierarchy1;
    int offset_x1 = 0;
    int offset_y1 = 0;
    std::string hierarchy2;
    int offset_x2 = 0;
    int offset_y2 = 0;
    std::string hierarchy3;
    int offset_x3 = 0;
    int offset_y3 = 0;
};

// "zconfig/beauty_info.xml".
class BeautyConfigTable {
public:
    static BeautyConfigTable* getInstance();
    virtual ~BeautyConfigTable() = default;

    int load(const std::string& path);
    BeautyCfg* getBeautyCfg(int id) const { return rows_.find(id); }
    // The first row in id order of that beauty at that star.
    BeautyCfg* getBeautyCfgByNameAndStar(int nameId, int star) const;

private:
    BeautyConfigTable();

    RowMap<int, BeautyCfg> rows_;
};

#endif

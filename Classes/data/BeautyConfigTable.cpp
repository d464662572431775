#include "BeautyConfigTable.h"

#include "TableFile.h"

namespace {

#define BEAUTY_INT(name) \
    { #name, &BeautyCfg::name }

const IntAttribute<BeautyCfg> kInts[] = {
    BEAUTY_INT(id),
    BEAUTY_INT(name_id),
    BEAUTY_INT(unlock_level),
    BEAUTY_INT(condition_type),
    BEAUTY_INT(condition_type2),
    BEAUTY_INT(star),
    BEAUTY_INT(rising_id),
    BEAUTY_INT(max_star_count),
    BEAUTY_INT(max_level),
    BEAUTY_INT(init_exp),
    BEAUTY_INT(exp_growth),
    BEAUTY_INT(candle_cost),
    BEAUTY_INT(buff_type),
    BEAUTY_INT(buff_init),
    BEAUTY_INT(buff_growth),
    BEAUTY_INT(attack),
    BEAUTY_INT(defense),
    BEAUTY_INT(offset_x1),
    BEAUTY_INT(offset_y1),
    BEAUTY_INT(offset_x2),
    BEAUTY_INT(offset_y2),
    BEAUTY_INT(offset_x3),
    BEAUTY_INT(offset_y3),
};

#undef BEAUTY_INT

const TextAttribute<BeautyCfg> kTexts[] = {
    {"name", &BeautyCfg::name},
    {"condition_value", &BeautyCfg::condition_value},
    {"condition_value2", &BeautyCfg::condition_value2},
};

std::string layerPath(const std::string& name) { return "mainresource/beauty/" + name + ".png.mine"; }

// Layers 2 and 3 are absent when written as "0".
std::string optionalLayerPath(const std::string& name) { return name == "0" ? "" : layerPath(name); }

}  // namespace

BeautyConfigTable* BeautyConfigTable::getInstance() {
    static BeautyConfigTable* instance = new BeautyConfigTable();
    return instance;
}

BeautyConfigTable::BeautyConfigTable() { load("zconfig/beauty_info.xml"); }

int BeautyConfigTable::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new BeautyCfg();
        readIntAttributes(row, *cfg, kInts);
        readTextAttributes(row, *cfg, kTexts);
        cfg->hierarchy1 = layerPath(getNodePropForChar(row, "hierarchy1"));
        cfg->hierarchy2 = optionalLayerPath(getNodePropForChar(row, "hierarchy2"));
        cfg->hierarchy3 = optionalLayerPath(getNodePropForChar(row, "hierarchy3"));
        rows_.set(cfg->id, cfg);
    });
}

BeautyCfg* BeautyConfigTable::getBeautyCfgByNameAndStar(int nameId, int star) const {
    return rows_.findFirst([nameId, star](const BeautyCfg& cfg) { return cfg.name_id == nameId && cfg.star == star; });
}

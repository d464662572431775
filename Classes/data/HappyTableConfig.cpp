#include "HappyTableConfig.h"

#include "TableFile.h"

namespace {

const char* kFile = "zconfig/turntable_info.xml";

const IntAttribute<HappyTableCfg> kInts[] = {
    {"quality", &HappyTableCfg::quality},
    {"type", &HappyTableCfg::type},
    {"value", &HappyTableCfg::value},
    {"size", &HappyTableCfg::size},
    {"turntable_type", &HappyTableCfg::turntable_type},
    {"index", &HappyTableCfg::index},
    {"drawn_probability", &HappyTableCfg::drawn_probability},
    {"tpye_icon", &HappyTableCfg::tpye_icon},
};

const char* iconFolder(int kind) {
    return kind == 2 ? "mainresource/icon/knight/" : kind == 1 ? "mainresource/icon/item/" : "mainresource/icon/equip/";
}

}  // namespace

HappyTableConfig* HappyTableConfig::getInstance() {
    static HappyTableConfig* instance = new HappyTableConfig();
    return instance;
}

HappyTableConfig::HappyTableConfig() { load(kFile); }

int HappyTableConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new HappyTableCfg();
        cfg->id = static_cast<unsigned>(getNodePropForInt(row, "id"));
        readIntAttributes(row, *cfg, kInts);
        cfg->name = getNodePropForChar(row, "name");
        cfg->comment = getNodePropForChar(row, "comment");
        cfg->icon = iconFolder(cfg->tpye_icon) + getNodePropForChar(row, "icon") + ".png.mine";
        rows_.set(cfg->id, cfg);
    });
}

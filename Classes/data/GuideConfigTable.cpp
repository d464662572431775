#include "GuideConfigTable.h"

#include "TableFile.h"

#include <algorithm>

namespace {

const char* kFile = "zconfig/newplayer.xml";

#define GUIDE_INT(name) \
    { #name, &GuideCfg::name }

const IntAttribute<GuideCfg> kInts[] = {
    GUIDE_INT(id),      GUIDE_INT(group),   GUIDE_INT(step),    GUIDE_INT(open_level), GUIDE_INT(guide_type),
    GUIDE_INT(maskx),   GUIDE_INT(masky),   GUIDE_INT(maskw),   GUIDE_INT(maskh),      GUIDE_INT(directtype),
    GUIDE_INT(directx), GUIDE_INT(directy), GUIDE_INT(open_ui), GUIDE_INT(skip_step),
};

#undef GUIDE_INT

const TextAttribute<GuideCfg> kTexts[] = {
    {"comment", &GuideCfg::comment},
    {"arrow_text", &GuideCfg::arrow_text},
    {"scene", &GuideCfg::scene},
};

}  // namespace

GuideConfigTable* GuideConfigTable::getInstance() {
    static GuideConfigTable* instance = new GuideConfigTable();
    return instance;
}

GuideConfigTable::GuideConfigTable() { load(kFile); }

int GuideConfigTable::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new GuideCfg();
        readIntAttributes(row, *cfg, kInts);
        readTextAttributes(row, *cfg, kTexts);
        cfg->is_submit = getNodePropForFlag(row, "is_submit");
        cfg->is_weak_guide = getNodePropForFlag(row, "is_weak_guide");
        cfg->is_change = getNodePropForFlag(row, "is_change");
        cfg->is_skip = getNodePropForFlag(row, "is_skip");
        rows_.set(cfg->step, cfg);
    });
}

GuideCfg* GuideConfigTable::getGuideCfg(int id) const {
    return rows_.findFirst([id](const GuideCfg& cfg) { return cfg.id == id; });
}

std::vector<GuideCfg*> GuideConfigTable::getGuideCfgsByGroup(int group) const {
    return rows_.filter([group](const GuideCfg& cfg) { return cfg.group == group; });
}

engine::CCPoint GuideConfigTable::getStepRange(int group) const {
    int smallest = 10000;
    int largest = 0;
    for (const GuideCfg* cfg : getGuideCfgsByGroup(group)) {
        smallest = std::min(smallest, cfg->step);
        largest = std::max(largest, cfg->step);
    }
    return engine::CCPoint(static_cast<float>(smallest), static_cast<float>(largest));
}

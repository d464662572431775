#include "SeptChapterConfig.h"

#include "TableFile.h"

namespace {
const char* kChapterFile = "zconfig/sept_chapter_info.xml";
}

SeptChapterConfig* SeptChapterConfig::getInstance() {
    static SeptChapterConfig* instance = new SeptChapterConfig();
    return instance;
}

SeptChapterConfig::SeptChapterConfig() { load(kChapterFile); }

int SeptChapterConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kChapterFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new SeptChapterCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->chapter = getNodePropForInt(row, "chapter");
        cfg->clear_lv = getNodePropForInt(row, "clear_lv");
        cfg->name = getNodePropForChar(row, "name");
        cfg->desc = getNodePropForChar(row, "desc");
        cfg->task_number = getNodePropForInt(row, "task_number");
        cfg->front_chapter_id = getNodePropForInt(row, "front_chapter_id");
        cfg->chapter_map = getNodePropForInt(row, "chapter_map");
        rows_.set(cfg->id, cfg);
    });
}

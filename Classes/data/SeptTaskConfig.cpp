#include "SeptTaskConfig.h"

#include "MonsterConfigTable.h"
#include "TableFile.h"

namespace {

const char* kTaskFile = "zconfig/sept_task_info.xml";
const int kDefeatMonster = 2;

}  // namespace

SeptTaskConfig* SeptTaskConfig::getInstance() {
    static SeptTaskConfig* instance = new SeptTaskConfig();
    return instance;
}

SeptTaskConfig::SeptTaskConfig() { load(kTaskFile); }

int SeptTaskConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kTaskFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new SeptTaskCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->child_id = getNodePropForInt(row, "child_id");
        cfg->name = getNodePropForChar(row, "name");
        cfg->desc = getNodePropForChar(row, "desc");
        cfg->scene = getNodePropForInt(row, "scene");
        cfg->open_level = getNodePropForInt(row, "open_level");
        cfg->chapter_id = getNodePropForInt(row, "chapter_id");
        cfg->front_sept_task_id = getNodePropForInt(row, "front_sept_task_id");
        cfg->complete_type = getNodePropForInt(row, "complete_type");
        cfg->complete_val = getNodePropForInt(row, "complete_val");
        cfg->consumption_type = getNodePropForInt(row, "consumption_type");
        cfg->consumption_val = getNodePropForInt(row, "consumption_val");
        cfg->award_type_1 = getNodePropForInt(row, "award_type_1");
        cfg->award_val_1 = getNodePropForInt(row, "award_val_1");
        cfg->award_type_2 = getNodePropForInt(row, "award_type_2");
        cfg->award_val_2 = getNodePropForInt(row, "award_val_2");
        cfg->award_type_3 = getNodePropForInt(row, "award_type_3");
        cfg->award_val_3 = getNodePropForInt(row, "award_val_3");
        rows_.set(cfg->id, cfg);
    });
}

SeptTaskCfg* SeptTaskConfig::getSeptTaskCfgByFrontTask(int taskId) const {
    return rows_.findFirst([taskId](const SeptTaskCfg& cfg) { return cfg.front_sept_task_id == taskId; });
}

std::vector<SeptTaskCfg*> SeptTaskConfig::getSeptTaskCfgsByChapterId(int chapterId) const {
    return rows_.filter([chapterId](const SeptTaskCfg& cfg) { return cfg.chapter_id == chapterId; });
}

unsigned SeptTaskConfig::getChapterBossKnightId(int chapterId) const {
    const SeptTaskCfg* boss = rows_.findFirst([chapterId](const SeptTaskCfg& cfg) {
        return cfg.chapter_id == chapterId && cfg.complete_type == kDefeatMonster;
    });
    if (!boss) return 0;
    const qorv::MonsterCfg* monster = qorv::MonsterConfigTable::getInstance()->getMonsterCfg(boss->complete_val);
    return monster && !monster->knight_info_ids.empty() ? monster->knight_info_ids.front() : 0;
}

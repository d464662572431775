#include "GuardGodnessConfig.h"

#include "TableFile.h"

namespace {

const char* kFile = "zconfig/guardian_goddess_info.xml";

#define ROW_INT(name) \
    { #name, &GuardGodnessCfg::name }

const IntAttribute<GuardGodnessCfg> kInts[] = {
    ROW_INT(id),
    ROW_INT(days),
    ROW_INT(num),
    ROW_INT(cd),
    ROW_INT(rank),
    ROW_INT(monster_id),
    ROW_INT(money_min),
    ROW_INT(money_max),
    ROW_INT(drop_id),
    ROW_INT(boss_probability),
    ROW_INT(boss_id),
    ROW_INT(min_boss_money),
    ROW_INT(max_boss_money),
    ROW_INT(boss_drop_id),
    ROW_INT(call_need_gold),
    ROW_INT(double_award_gold),
};

#undef ROW_INT

}  // namespace

GuardGodnessConfig* GuardGodnessConfig::getInstance() {
    static GuardGodnessConfig* instance = new GuardGodnessConfig();
    return instance;
}

GuardGodnessConfig::GuardGodnessConfig() { load(kFile); }

int GuardGodnessConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new GuardGodnessCfg();
        readIntAttributes(row, *cfg, kInts);
        rows_.set(cfg->id, cfg);
    });
}

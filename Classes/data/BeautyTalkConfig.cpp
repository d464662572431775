#include "BeautyTalkConfig.h"

#include "TableFile.h"

#include <cstdlib>

namespace {
const char* kFile = "zconfig/beauty_talk.xml";
}

BeautyTalkConfig* BeautyTalkConfig::getInstance() {
    static BeautyTalkConfig* instance = new BeautyTalkConfig();
    return instance;
}

BeautyTalkConfig::BeautyTalkConfig() { load(kFile); }

int BeautyTalkConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto cfg = std::make_unique<BeautyTalkCfg>();
        cfg->id = getNodePropForInt(row, "id");
        cfg->play_word = getNodePropForChar(row, "play_word");
        cfg->levelup_word = getNodePropForChar(row, "levelup_word");
        rows_.push_back(std::move(cfg));
    });
}

const BeautyTalkCfg* BeautyTalkConfig::randomRow() const {
    return rows_.empty() ? nullptr : rows_[static_cast<size_t>(std::rand()) % rows_.size()].get();
}

std::string BeautyTalkConfig::getRandomPlayWord() const {
    const BeautyTalkCfg* row = randomRow();
    return row ? row->play_word : "";
}

std::string BeautyTalkConfig::getRandomLevelupWord() const {
    const BeautyTalkCfg* row = randomRow();
    return row ? row->levelup_word : "";
}

#include "ChatConfig.h"

#include "TableFile.h"

#include <cstdlib>

ChatConfig* ChatConfig::getInstance() {
    static ChatConfig* instance = new ChatConfig();
    return instance;
}

ChatConfig::ChatConfig() { load("zconfig/player_talk.xml"); }

int ChatConfig::load(const std::string& path) {
    return readTableFile(path, kTableSilent,
                         [this](tinyxml2::XMLElement* row) { phrases_.push_back(getNodePropForChar(row, "word")); });
}

std::string ChatConfig::getRandomPhrase() const {
    if (phrases_.empty()) return "";
    return phrases_[static_cast<size_t>(std::rand()) % phrases_.size()];
}

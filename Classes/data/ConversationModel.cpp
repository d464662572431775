#include "ConversationModel.h"

#include "TableFile.h"

#include <cstdlib>
#include <iterator>

namespace {

ConversationModel* g_model = nullptr;

void destroyModel() { CC_SAFE_RELEASE_NULL(g_model); }

}  // namespace

ConversationCfg* ConversationCfg::create() { return engine::ccFinishCreate(new ConversationCfg(), true); }

ConversationModel* ConversationModel::getInstance() {
    if (!g_model) {
        g_model = new ConversationModel();
        std::atexit(&destroyModel);
    }
    return g_model;
}

ConversationModel::ConversationModel() { load("zconfig/boss_talk.xml"); }

ConversationModel::~ConversationModel() { clear(); }

void ConversationModel::clear() {
    for (auto& group : groups_) group.second->release();
    groups_.clear();
}

int ConversationModel::load(const std::string& path) {
    if (path.empty()) return 0;
    clear();
    // The lines of one talk stand together; a talk closes when a line of another one comes.
    unsigned current = 0;
    std::map<unsigned, ConversationCfg*> pending;
    const int read = readTableFile(path, kTableSilent, [this, &current, &pending](tinyxml2::XMLElement* row) {
        ConversationCfg* line = ConversationCfg::create();
        line->group_id = static_cast<unsigned>(getNodePropForInt(row, "group_id"));
        line->sub_id = getNodePropForInt(row, "sub_id");
        line->talk_role = getNodePropForInt(row, "talk_role");
        line->comment = getNodePropForChar(row, "comment");
        if (line->group_id != current) closeGroup(current, pending);
        current = line->group_id;
        pending[static_cast<unsigned>(line->sub_id)] = line;
    });
    closeGroup(current, pending);
    return read;
}

void ConversationModel::closeGroup(unsigned groupId, std::map<unsigned, ConversationCfg*>& pending) {
    if (pending.empty()) return;
    engine::CCArray* lines = engine::CCArray::create();
    lines->retain();
    for (const auto& line : pending) lines->addObject(line.second);
    engine::CCArray*& slot = groups_[groupId];
    CC_SAFE_RELEASE(slot);
    slot = lines;
    pending.clear();
}

engine::CCArray* ConversationModel::getConversationGroup(unsigned groupId) const {
    const auto found = groups_.find(groupId);
    return found == groups_.end() ? nullptr : found->second;
}

engine::CCArray* ConversationModel::getRandomConversationGroup() const {
    if (groups_.empty()) return nullptr;
    const unsigned position = static_cast<unsigned>(std::rand()) % static_cast<unsigned>(groups_.size());
    return std::next(groups_.begin(), position)->second;
}

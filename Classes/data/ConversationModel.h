#ifndef CLASSES_DATA_CONVERSATIONMODEL_H
#define CLASSES_DATA_CONVERSATIONMODEL_H

#include <map>
#include <string>

#include "cocoa/CCArray.h"

// One line of a boss talk.
class ConversationCfg : public engine::CCObject {
public:
    static ConversationCfg* create();

    unsigned group_id = 0;
    int sub_id = 0;
    int talk_role = 0;
    std::string comment;
};

// "zconfig/boss_talk.xml": the boss talks, each an array of lines in ascending sub id order.
class ConversationModel : public engine::CCObject {
public:
    static ConversationModel* getInstance();
    ~ConversationModel() override;

    int load(const std::string& path);
    // The talk's lines, owned by the model; null when there is no such talk.
    engine::CCArray* getConversationGroup(unsigned groupId) const;
    engine::CCArray* getRandomConversationGroup() const;

private:
    ConversationModel();
    void clear();
    void closeGroup(unsigned groupId, std::map<unsigned, ConversationCfg*>& pending);

    std::map<unsigned, engine::CCArray*> groups_;
};

#endif

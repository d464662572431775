#ifndef CLASSES_DATA_CHATCONFIG_H
#define CLASSES_DATA_CHATCONFIG_H

#include <string>
#include <vector>

// "zconfig/player_talk.xml": the phrases offered in the chat box.
class ChatConfig {
public:
    static ChatConfig* getInstance();
    virtual ~ChatConfig() = default;

    int load(const std::string& path);
    // A phrase picked with the system's pseudo-random numbers; "" when there is none.
    std::string getRandomPhrase() const;

private:
    ChatConfig();

    std::vector<std::string> phrases_;
};

#endif

#ifndef CLASSES_DATA_BEAUTYTALKCONFIG_H
#define CLASSES_DATA_BEAUTYTALKCONFIG_H

#include <memory>
#include <string>
#include <vector>

struct BeautyTalkCfg {
    int id = 0;
    std::string play_word;
    std::string levelup_word;
};

// "zconfig/beauty_talk.xml": lines said when playing with or levelling a beauty.
class BeautyTalkConfig {
public:
    static BeautyTalkConfig* getInstance();
    virtual ~BeautyTalkConfig() = default;

    int load(const std::string& path);
    // A row's line picked with the system's pseudo-random numbers; "" when there are none.
    std::string getRandomPlayWord() const;
    std::string getRandomLevelupWord() const;

private:
    BeautyTalkConfig();
    const BeautyTalkCfg* randomRow() const;

    std::vector<std::unique_ptr<BeautyTalkCfg>> rows_;
};

#endif

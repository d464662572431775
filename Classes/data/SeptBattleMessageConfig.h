#ifndef CLASSES_DATA_SEPTBATTLEMESSAGECONFIG_H
#define CLASSES_DATA_SEPTBATTLEMESSAGECONFIG_H

#include <string>

#include "RowMap.h"

struct SeptBattleMessageCfg {
    int id = 0;
    std::string words;
};

// "zconfig/sept_battle_messsage_info.xml": the clan war's battle messages.
class SeptBattleMessageConfig {
public:
    static SeptBattleMessageConfig* getInstance();
    virtual ~SeptBattleMessageConfig() = default;

    int load(const std::string& path);
    SeptBattleMessageCfg* getSeptBattleMessageCfg(int id) const { return rows_.find(id); }

private:
    SeptBattleMessageConfig();

    RowMap<int, SeptBattleMessageCfg> rows_;
};

#endif

#ifndef CLASSES_DATA_BOSSMESSAGECONFIG_H
#define CLASSES_DATA_BOSSMESSAGECONFIG_H

#include <string>

#include "RowMap.h"

// One message template of a boss battle log.
struct BossMessageCfg {
    unsigned id = 0;
    std::string title;
    std::string words;
};

using SeptBossMessageCfg = BossMessageCfg;
using WorldBossMessageCfg = BossMessageCfg;

struct SeptBossMessageFile {
    static const char* const name;
};

struct WorldBossMessageFile {
    static const char* const name;
};

// The message templates of one boss kind, keyed by the unsigned id.
template <typename File>
class BossMessageTable {
public:
    static BossMessageTable* getInstance();
    virtual ~BossMessageTable() = default;

    int load(const std::string& path);
    // The id is taken as unsigned; each kind asks under its own name.
    BossMessageCfg* getSeptBossMessageCfg(int id) const { return rows_.find(static_cast<unsigned>(id)); }
    BossMessageCfg* getWorldBossMessageCfg(int id) const { return rows_.find(static_cast<unsigned>(id)); }

private:
    BossMessageTable();

    RowMap<unsigned, BossMessageCfg> rows_;
};

using SeptBossMessageConfig = BossMessageTable<SeptBossMessageFile>;
using WorldBossMessageConfig = BossMessageTable<WorldBossMessageFile>;

#endif

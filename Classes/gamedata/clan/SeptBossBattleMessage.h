#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace out_base {
class SeptBossBattleMsg;
}

// One line of the clan boss battle's commentary.
class SeptBossBattleMessage {
public:
    virtual ~SeptBossBattleMessage() = default;

    // A type-3 line carries the damage dealt as its third string.
    void initWithMessage(const out_base::SeptBossBattleMsg& message);
    // The type's template with "#1#", "#2#" ... taken by the strings.
    std::string getText() const;

    uint32_t type = 0;
    std::vector<std::string> infos;
    int32_t damage = 0;
};

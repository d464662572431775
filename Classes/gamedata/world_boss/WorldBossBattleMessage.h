#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace out_base {
class WorldBossBattleMsg;
}

// One line of the world boss battle's commentary: a template type and its values.
class WorldBossBattleMessage {
public:
    static const uint32_t kDamageType = 3;

    WorldBossBattleMessage() = default;
    virtual ~WorldBossBattleMessage() = default;

    void initWithMessage(const out_base::WorldBossBattleMsg& message);
    // The type's template with "#1#", "#2#" … filled by the values; empty without a template.
    std::string getText() const;

    uint32_t getType() const { return type; }
    int32_t getDamage() const { return damage; }

private:
    uint32_t type = 0;
    std::vector<std::string> infos;
    int32_t damage = 0;  // damage lines: the third value; 0 when it has fewer
};

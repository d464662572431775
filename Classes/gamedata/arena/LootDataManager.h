#pragma once

#include <cstdint>
#include <vector>

#include "PreviewKnightInfo.h"
#include "PreviewRoleInfo.h"
#include "cocoa/CCObject.h"

namespace brel {
class S2C_GetLootRole;
class S2C_GetSynthesis;
}  // namespace brel

// One book synthesis in progress; a remaining duration of 0 or less means finished.
struct SynthesisRecord {
    uint32_t id = 0;
    uint32_t equipment_info_id = 0;
    int remaining_duration = 0;
};

// What the loot feature keeps between replies: the holders of a wanted book fragment, paged ten
// at a time, the book syntheses with their count-downs and the player's peace time.
class LootDataManager : public engine::CCObject {
public:
    static LootDataManager* getInstance();

    void setLootItemId(uint32_t itemInfoId) { m_lootItemId = itemInfoId; }
    uint32_t getLootItemId() const { return m_lootItemId; }
    int requestLootRoles();
    // Moves the page window, replaces both lists and posts 1168.
    void setLootRoles(const brel::S2C_GetLootRole& message);
    const std::vector<PreviewRoleInfo>& getLootRoles() const { return m_lootRoles; }
    const std::vector<PreviewKnightInfo>& getLootKnights() const { return m_lootKnights; }
    static float getLootChance(int ownLevel, int targetLevel);

    void setSyntheses(const brel::S2C_GetSynthesis& message);
    SynthesisRecord getSynthesisRecord(uint32_t equipmentInfoId) const;
    void removeSynthesis(uint32_t id);
    int countFinishedSyntheses() const;
    int getLongestSynthesisDuration() const;
    const std::vector<SynthesisRecord>& getSyntheses() const { return m_syntheses; }

    void setPeaceDuration(uint32_t seconds);
    bool isInPeace() const { return m_peaceDuration != 0; }
    uint32_t getPeaceDuration() const { return m_peaceDuration; }

    void reset();

    void tickSyntheses(float dt);
    void tickPeace(float dt);

private:
    LootDataManager() = default;

    uint32_t m_begin = 0;
    uint32_t m_end = 10;
    uint32_t m_lootItemId = 0;
    std::vector<PreviewRoleInfo> m_lootRoles;
    std::vector<PreviewKnightInfo> m_lootKnights;
    std::vector<SynthesisRecord> m_syntheses;
    uint32_t m_peaceDuration = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "cocoa/CCObject.h"

struct BattleHeroInfo;

// The playback state of one side on the battle page: what each hero still has to give and which
// hero fights now.
class FightingData : public engine::CCObject {
public:
    struct HeroData {
        const BattleHeroInfo* info = nullptr;
        uint32_t current = 0;
        uint32_t max = 0;
    };

    static FightingData* create(const std::vector<HeroData>& heroes);

    // The current value of the hero at index, 0 past the end.
    uint32_t currentValue() const { return index < heroes.size() ? heroes[index].current : 0; }

    std::vector<HeroData> heroes;
    uint32_t index = 0;
};

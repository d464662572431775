#include "FightingData.h"

FightingData* FightingData::create(const std::vector<HeroData>& heroes) {
    FightingData* data = new FightingData();
    data->heroes = heroes;
    data->autorelease();
    return data;
}

#include "CardInfo.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"

CardInfo* CardInfo::clone() const { return cloneInto(new CardInfo()); }

void CardInfo::copyTo(CardInfo* other) const {
    if (!other) return;
    other->id = id;
    other->is_equipment = is_equipment;
    other->level = level;
    other->exp = exp;
    other->info_id = info_id;
    other->cfg = cfg;
    other->time = time;
    other->skill_info_id = skill_info_id;
}

void CardInfo::reloadCfg(int newInfoId) {
    if (newInfoId == info_id) return;
    info_id = newInfoId;
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    CardCfg* row = is_equipment ? static_cast<CardCfg*>(tables->getEquipmentCfg(static_cast<unsigned>(newInfoId)))
                                : static_cast<CardCfg*>(tables->getHeroCfg(static_cast<unsigned>(newInfoId)));
    if (row) cfg = row;
}

int CardInfo::getLevelUpExp() const { return getLevelUpExpAt(level); }

int CardInfo::getLevelUpExpAt(int at) const { return cfg ? cfg->init_exp + cfg->exp_growth * (at - 1) : 0; }

int CardInfo::expBelow(int last) const {
    int sum = 0;
    for (int i = 1; cfg && i < last; ++i) sum += cfg->init_exp + (i - 1) * cfg->exp_growth;
    return sum;
}

int CardInfo::getExpToMaxLevel() const { return cfg ? expBelow(cfg->max_level) : 0; }

int CardInfo::getTotalExp() const { return expBelow(level) + exp; }

int CardInfo::getSacrificeCost() const { return cfg ? cfg->sacrifice_cost : 0; }

int CardInfo::getSacrificeExp() const { return getTotalExp() + (cfg ? cfg->sacrifice_exp : 0); }

SkillCfg* CardInfo::getSkillCfg() const {
    if (skill_info_id <= 0 || !cfg) return nullptr;
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const unsigned skill = static_cast<unsigned>(skill_info_id);
    if (cfg->card_type != 0) return tables->getEquipBuffCfg(skill);
    return tables->getSkillCfg(skill);
}

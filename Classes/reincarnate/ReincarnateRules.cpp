#include "ReincarnateRules.h"

#include "CardInfo.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GodSkillUpLevelTable.h"
#include "KnightInfo.h"
#include "cocoa/CCArray.h"

namespace {

const int kThreeStars = 3;

bool isKnight(const CardInfo& card) { return card.cfg && card.cfg->card_type == kCardTypeKnight; }

const SkillCfg* configurationSkill(const CardCfg* cfg) {
    const auto* hero = dynamic_cast<const HeroCfg*>(cfg);
    if (!hero) return nullptr;
    const int id = hero->skill_info_id_1 > 0 ? hero->skill_info_id_1 : hero->skill_info_id_2;
    return id > 0 ? ConfigDataManager::getInstance()->getSkillCfg(static_cast<unsigned>(id)) : nullptr;
}

const SkillCfg* godSkill(const CardInfo& card) {
    const auto* knight = dynamic_cast<const KnightInfo*>(&card);
    if (const SkillCfg* own = knight ? knight->getGodSkillCfg() : nullptr) return own;
    return configurationSkill(card.cfg);
}

}  // namespace

bool ReincarnateRules::allowsGod(const CardCfg* cfg) {
    return cfg && cfg->card_type == kCardTypeKnight && cfg->advance_icon >= kGodIcon;
}

int ReincarnateRules::itemOf(bool god, int pageType) {
    if (god) return kGodItem;
    return pageType == kCardTypeKnight ? kKnightItem : kEquipmentItem;
}

int ReincarnateRules::propNeed(const CardInfo& card, bool god) {
    if (!god) return card.cfg ? card.cfg->advance_prop_size : 0;
    const SkillCfg* skill = godSkill(card);
    return GodSkillUpLevelTable::getInstance()->getNeed(GodSkillUpLevelTable::getLookupType(skill),
                                                        skill ? skill->level : 0);
}

int ReincarnateRules::copiesNeeded(const CardInfo& card) { return card.cfg ? card.cfg->advance_card_size : 0; }

const SkillCfg* ReincarnateRules::shownSkill(const CardInfo& card, bool god) {
    return god && isKnight(card) ? godSkill(card) : card.getSkillCfg();
}

const CardCfg* ReincarnateRules::nextForm(const CardInfo& card, bool god) {
    const CardCfg* own = card.cfg;
    if (!own) return nullptr;
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const unsigned next = static_cast<unsigned>(own->advance_info_id);
    if (!isKnight(card)) {
        const CardCfg* form = next ? tables->getEquipmentCfg(next) : nullptr;
        return form ? form : own;
    }
    if (god ? next == 0 : own->advance_icon > 2) return own;
    const CardCfg* form = tables->getHeroCfg(next);
    return form ? form : own;
}

std::vector<uint32_t> ReincarnateRules::copiesToSpend(const CardInfo& target) {
    std::vector<uint32_t> ids;
    if (!target.cfg) return ids;
    DataManager* cards = DataManager::getInstance();
    // Copies of one configuration differ in their order key by level alone.
    engine::CCArray* bag = isKnight(target) ? cards->getUnequippedKnightArray(kOrderAscending, &target)
                                            : cards->getUnequippedEquipmentArray(kOrderAscending, &target, -1);
    const size_t needed = static_cast<size_t>(std::max(copiesNeeded(target), 0));
    for (unsigned i = 0; i < bag->count() && ids.size() < needed; ++i) {
        const auto* copy = dynamic_cast<const CardInfo*>(bag->objectAtIndex(i));
        if (copy && copy->info_id == target.info_id && copy->id != target.id) ids.push_back(copy->id);
    }
    return ids;
}

int ReincarnateRules::copiesHeld(const CardInfo& target) {
    DataManager* cards = DataManager::getInstance();
    return isKnight(target) ? cards->countUnequippedKnightByInfoId(target.info_id, target.id, 0)
                            : cards->countUnequippedEquipmentByInfoId(target.info_id, target.id, 0);
}

ReincarnateRules::Decision ReincarnateRules::decide(const CardInfo* target, int pageType, bool god, Route route) {
    Decision decision;
    const bool knightPage = pageType == kCardTypeKnight;
    if (!target || !target->cfg) {
        decision.tip = knightPage ? 27001 : 27022;
        return decision;
    }
    const CardCfg& cfg = *target->cfg;
    const bool knight = cfg.card_type == kCardTypeKnight;
    if (target->level < cfg.max_level) {
        decision.tip = knight ? 27015 : 27023;
        return decision;
    }
    if (route == kItemRoute) {
        const int need = propNeed(*target, god && knight);
        const int held = DataManager::getInstance()->getItemCountByInfoId(itemOf(god && knight, cfg.card_type));
        if (held < need)
            decision.tip = knight ? (god ? 27039 : 27006) : 27026;
        else
            decision = {0, knight ? (god ? 27038u : 27013u) : 27028u, need};
    } else if (route == kCardRoute) {
        if (cfg.star <= kThreeStars)
            decision.tip = knight ? 27019 : 27021;
        else if (copiesHeld(*target) < copiesNeeded(*target))
            decision.tip = knight ? 27014 : 27024;
        else
            decision = {0, knight ? 27012u : 27027u, copiesNeeded(*target)};
    }
    return decision;
}

std::string ReincarnateRules::countText(const std::string& prefix, int held, int need) {
    return prefix + std::to_string(held) + "/" + std::to_string(need < 0 ? 0 : need);
}

bool ReincarnateRules::isListed(const CardInfo& card, bool god) {
    if (!card.cfg || card.level < card.cfg->max_level) return false;
    return god ? allowsGod(card.cfg) : card.cfg->star >= kThreeStars;
}

engine::CCArray* ReincarnateRules::listedCards(int listType, bool god) {
    DataManager* cards = DataManager::getInstance();
    engine::CCArray* candidates =
        listType == kCardTypeKnight ? cards->getKnightArrayAsStored() : cards->getEquipmentArrayAsStored();
    engine::CCArray* listed = engine::CCArray::create();
    for (unsigned i = 0; i < candidates->count(); ++i)
        if (auto* card = dynamic_cast<CardInfo*>(candidates->objectAtIndex(i)))
            if (isListed(*card, god)) listed->addObject(card);
    return listed;
}

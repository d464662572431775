#include "SkillTexts.h"

#include "CardInfo.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "KnightInfo.h"
#include "QorvLanguage.h"
#include "StrengthenSkillConfig.h"
#include "TalentSkillConfig.h"

#include <algorithm>
#include <cstdio>

const char* const kActiveSkillColor = "#A70404";
const char* const kInactiveSkillColor = "#532303";

namespace {

const int kKnightCombo = 1, kEquipmentCombo = 2;
const unsigned kKnightTitleOpening = 33005, kKnightCommentOpening = 33006, kEquipmentTitleOpening = 33007;
const unsigned kWeaponWord = 33008;  // 33008 to 33011: weapon, armor, horse, book
const unsigned kTitleClosing = 33012, kKnightEnumerationClosing = 33013, kSeparator = 10090;
const unsigned kBonusWords[] = {33014, 33015};
const int kKindWeapon = 1, kKindBook = 4;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string coloured(const std::string& content) {
    return std::string("<font color=\"") + kActiveSkillColor + "\">" + content + "</font>";
}

void addSkill(std::vector<const SkillCfg*>& skills, int id) {
    if (id <= 0) return;
    if (const SkillCfg* skill = ConfigDataManager::getInstance()->getSkillCfg(unsigned(id))) skills.push_back(skill);
}

// The member's name and, for equipment, the kind word before it; false without a row.
bool memberName(int comboType, uint32_t id, std::string& name, std::string& kindWord) {
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    if (comboType == kKnightCombo) {
        const HeroCfg* hero = tables->getHeroCfg(id);
        if (!hero) return false;
        name = hero->name;
        return true;
    }
    const EquipmentCfg* equipment = tables->getEquipmentCfg(id);
    if (!equipment) return false;
    name = equipment->name;
    if (equipment->card_type >= kKindWeapon && equipment->card_type <= kKindBook)
        kindWord = text(kWeaponWord + unsigned(equipment->card_type - kKindWeapon));
    return true;
}

// Takes the id out of the missing list; true when it was there.
bool takeMissing(std::vector<uint32_t>& missing, uint32_t id) {
    auto found = std::find(missing.begin(), missing.end(), id);
    if (found == missing.end()) return false;
    missing.erase(found);
    return true;
}

void appendBonus(ComboMatch& match, const AssociationCfg* association) {
    if (association->type_1 != 1 && association->type_1 != 2) return;
    char bonus[256];
    std::snprintf(bonus, sizeof bonus, "%s%d%%", text(kBonusWords[association->type_1 - 1]).c_str(),
                  int(association->value_1 / 10.0));
    match.comment += bonus;
    match.progressComment += bonus;
}

int talentKind(int cardType) { return cardType >= 0 && cardType <= 3 ? cardType + 1 : 0; }

std::vector<SkillInfo> talentLines(const CardCfg* cfg, bool locked) {
    std::vector<SkillInfo> lines;
    if (!cfg) return lines;
    const int baseStar = getBaseStar(cfg);
    const int level = cfg->advance_icon - baseStar + 3;
    for (const TalentSkillCfg* row :
         TalentSkillConfig::getInstance()->getTalentSkillCfgsByTypeAndValue(talentKind(cfg->card_type), baseStar))
        lines.push_back({row->name, row->desc, !locked && row->skill_level <= level});
    return lines;
}

// The strengthen lines of a knight row, the first `unlocked` of them open.
std::vector<SkillInfo> strengthenLines(const CardCfg* cfg, int unlocked) {
    std::vector<SkillInfo> lines;
    const HeroCfg* hero = dynamic_cast<const HeroCfg*>(cfg);
    if (!hero || hero->card_type != kCardTypeKnight) return lines;
    int rank = 0;
    for (int id : {hero->stren_skill_1, hero->stren_skill_2, hero->stren_skill_3}) {
        ++rank;
        if (const StrenSkillCfg* row = StrengthenSkillConfig::getInstance()->getStrenSkillCfg(id))
            lines.push_back({row->name, row->desc, unlocked >= rank});
    }
    return lines;
}

}  // namespace

std::vector<const SkillCfg*> getKnightSkillList(const KnightInfo* knight) {
    std::vector<const SkillCfg*> skills;
    if (!knight) return skills;
    addSkill(skills, knight->skill_info_id);
    const size_t before = skills.size();
    addSkill(skills, knight->god_skill_info_id);
    if (skills.size() == before) {
        addSkill(skills, knight->getSkillInfoId1());
        addSkill(skills, knight->getSkillInfoId2());
    }
    return skills;
}

std::vector<const SkillCfg*> getHeroCfgSkillList(const HeroCfg* hero) {
    std::vector<const SkillCfg*> skills;
    if (!hero) return skills;
    addSkill(skills, hero->skill_info_id_1);
    addSkill(skills, hero->skill_info_id_2);
    return skills;
}

void formatSkillComment(ComboMatch& match, const AssociationCfg* association, const std::vector<uint32_t>& memberIds,
                        const std::vector<uint32_t>* missingIds) {
    match = ComboMatch();
    if (missingIds) match.unmatchedIds = *missingIds;
    const int type = association->info_type;
    if (type == kKnightCombo) {
        match.title = text(kKnightTitleOpening);
        match.comment = match.progressComment = text(kKnightCommentOpening);
    } else if (type == kEquipmentCombo) {
        match.title = text(kEquipmentTitleOpening);
    }
    const std::string separator = text(kSeparator);
    for (size_t i = 0; i < memberIds.size(); ++i) {
        const uint32_t id = memberIds[i];
        if (type == kKnightCombo || type == kEquipmentCombo) {
            std::string name, kindWord;
            if (!memberName(type, id, name, kindWord)) continue;
            match.comment += kindWord + name;
            const bool missing = takeMissing(match.unmatchedIds, id);
            match.title += coloured(name);
            match.progressComment += kindWord + (missing ? name : coloured(name));
        }
        if (i + 1 < memberIds.size()) {
            match.title += separator;
            match.comment += separator;
            match.progressComment += separator;
        }
    }
    match.title += text(kTitleClosing);
    const std::string closing = type == kKnightCombo      ? text(kKnightEnumerationClosing)
                                : type == kEquipmentCombo ? separator
                                                          : "";
    match.comment += closing;
    match.progressComment += closing;
    appendBonus(match, association);
}

std::vector<SkillInfo> getTalentSkillInfos(const CardInfo* card) {
    return talentLines(card ? card->cfg : nullptr, false);
}

std::vector<SkillInfo> getTalentSkillInfos(const CardCfg* cfg) { return talentLines(cfg, true); }

std::vector<SkillInfo> getStrengthenSkillInfos(const CardInfo* card) {
    const KnightInfo* knight = dynamic_cast<const KnightInfo*>(card);
    if (!knight) return {};
    return strengthenLines(knight->cfg, knight->getEquipSuitLevel(0));
}

std::vector<SkillInfo> getStrengthenSkillInfos(const CardCfg* cfg) { return strengthenLines(cfg, 0); }

int getBaseStar(const CardInfo* card) { return getBaseStar(card ? card->cfg : nullptr); }

int getBaseStar(const CardCfg* cfg) {
    if (!cfg || cfg->advance_code == 0) return 0;
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const unsigned code = unsigned(cfg->advance_code);
    if (cfg->card_type == kCardTypeKnight) {
        const HeroCfg* base = tables->getHeroCfg(code);
        return base ? base->star : 0;
    }
    if (cfg->card_type >= 1 && cfg->card_type <= 3) {
        const EquipmentCfg* base = tables->getEquipmentCfg(code);
        return base ? base->star : 0;
    }
    return 0;
}

#include "CardAttributeUnit.h"

#include <cstdio>

#include "CoreTableRecords.h"
#include "QorvLanguage.h"

namespace {

const unsigned kValueTypeTexts = 43014;
const unsigned kUpperValueTypeTexts = 43158;

// The name at index value - 1 of the list, or the fallback when the value is outside the list.
template <size_t N>
std::string pick(const char* const (&names)[N], int value, const char* fallback = "") {
    return value >= 1 && value <= int(N) ? names[value - 1] : fallback;
}

std::string frameByStar(const char* size, int star) {
    if (star < 1 || star > 5) star = 1;
    return std::string("card_bg_") + size + "_star" + std::to_string(star) + ".png";
}

const char* const kFactions[] = {"faction_shu.png", "faction_wei.png", "faction_wu.png", "faction_qun.png"};
const char* const kReincarnateMarks[] = {"reincarnate_level_wang.png", "reincarnate_level_di.png",
                                         "reincarnate_level_zun.png", "reincarnate_level_shen.png"};
const char* const kReincarnateBigMarks[] = {"reincarnate_level_wang_big.png", "reincarnate_level_di_big.png",
                                            "reincarnate_level_zun_big.png", "reincarnate_level_shen_big.png"};
const char* const kFactionWords[] = {"lan_words_shuguo.png", "lan_words_weiguo.png", "lan_words_wuguo.png",
                                     "lan_words_qunxiong.png"};
// Kinds 1 to 5: weapon, armor, horse, book, knight skill.
const char* const kKindWords[] = {"lan_words_weapon.png", "lan_words_armor.png", "lan_words_pet.png",
                                  "lan_words_book.png", "lan_words_skill_purple.png"};
// Types 13 to 16 show the icons of types 7 to 10 again.
const char* const kValueTypeIcons[] = {
    "icon_40_attack_addition.png", "icon_40_defense_addition.png", "icon_40_energy_resume.png",
    "icon_40_physics_resume.png",  "icon_40_money_addition.png",   "icon_40_exp_addition.png",
    "icon_40_attack_min.png",      "icon_40_attack_max.png",       "icon_40_defense_min.png",
    "icon_40_defense_max.png",     "icon_40_defense_percent.png",  "icon_40_attack_percent.png",
    "icon_40_attack_min.png",      "icon_40_attack_max.png",       "icon_40_defense_min.png",
    "icon_40_defense_max.png"};

}  // namespace

std::string CardAttributeUnit::getEquipmentValueString(int type, int value) {
    char text[64];
    if (type == 1 || type == 2)
        std::snprintf(text, sizeof text, "%d-%d", value, value);
    else if (isPercent(type))
        std::snprintf(text, sizeof text, "%d%%", value / 10);
    else
        std::snprintf(text, sizeof text, "%d", value);
    return text;
}

std::string CardAttributeUnit::getEquipmentValueTypeComment(int type) {
    unsigned id = kValueTypeTexts;
    if (type >= 1 && type <= 12)
        id += static_cast<unsigned>(type);
    else if (type >= 13 && type <= 16)
        id = kUpperValueTypeTexts + static_cast<unsigned>(type - 13);
    return QorvLanguage::getInstance()->getText(id);
}

std::string CardAttributeUnit::getEquipmentValueComment(int type, int value) {
    char text[128];
    if (isPercent(type)) {
        const int v = value / 10;
        std::snprintf(text, sizeof text, "%d%%(%s%d%%)", v, getEquipmentValueTypeComment(type).c_str(), v);
    } else if (type == 1 || type == 2 || (type >= 13 && type <= 16)) {
        std::snprintf(text, sizeof text, "%d(%s%d)", value, getEquipmentValueTypeComment(type).c_str(), value);
    } else {
        std::snprintf(text, sizeof text, "%d", value);
    }
    return text;
}

std::string CardAttributeUnit::getCardBgByStar(int star) { return frameByStar("large", star); }

std::string CardAttributeUnit::getMiddleCardBgByStar(int star) { return frameByStar("middle", star); }

std::string CardAttributeUnit::getSmallCardBgByStar(int star) { return frameByStar("small", star); }

std::string CardAttributeUnit::getFactionSpriteName(int faction) { return pick(kFactions, faction); }

std::string CardAttributeUnit::getReincarnateLevelSpriteName(int level) { return pick(kReincarnateMarks, level); }

std::string CardAttributeUnit::getReincarnateLevelBigSpriteName(int level) { return pick(kReincarnateBigMarks, level); }

std::string CardAttributeUnit::getFactionBigSpriteName(const CardCfg* cfg) {
    if (!cfg) return "";
    if (cfg->card_type == kCardTypeKnight) {
        const HeroCfg* hero = dynamic_cast<const HeroCfg*>(cfg);
        return hero ? pick(kFactionWords, hero->faction) : "";
    }
    return pick(kKindWords, cfg->card_type);
}

std::string CardAttributeUnit::getEquipAttributeIconNameByType(int type) { return pick(kValueTypeIcons, type); }

std::string CardAttributeUnit::getKnightAttributeIconNameByType(int type) {
    if (type == 1) return "icon_attr_attack.png";
    if (type == 2) return "icon_attr_defense.png";
    return getEquipAttributeIconNameByType(type);
}

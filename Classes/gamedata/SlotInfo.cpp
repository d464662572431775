#include "SlotInfo.h"

#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "IEquippedCards.h"
#include "ILineupSlots.h"
#include "KnightInfo.h"
#include "StrengthenSkillConfig.h"
#include "out_base.pb.h"

namespace {

IEquippedCards* g_cards = nullptr;
IFactionBonus* g_factionBonus = nullptr;

int total(int base, float rate, int flat, int skillFlat) {
    return static_cast<int>(static_cast<float>(base) * (1.0f + rate) + static_cast<float>(flat) +
                            static_cast<float>(skillFlat));
}

}  // namespace

SlotInfo::SlotInfo() = default;

void SlotInfo::setCardSource(IEquippedCards* source) { g_cards = source; }

void SlotInfo::setFactionBonus(IFactionBonus* bonus) { g_factionBonus = bonus; }

IEquippedCards* SlotInfo::cardSource() { return g_cards; }

IFactionBonus* SlotInfo::factionBonus() { return g_factionBonus; }

KnightInfo* SlotInfo::getKnightInfo() const { return g_cards ? g_cards->findEquippedKnightById(knight_id) : nullptr; }

EquipmentInfo* SlotInfo::equipment(int id) const { return g_cards ? g_cards->findEquippedEquipmentById(id) : nullptr; }

EquipmentInfo* SlotInfo::getWeaponInfo() const { return equipment(weapon_id); }
EquipmentInfo* SlotInfo::getArmorInfo() const { return equipment(armor_id); }
EquipmentInfo* SlotInfo::getHorseInfo() const { return equipment(horse_id); }
EquipmentInfo* SlotInfo::getBookInfo() const { return equipment(book_id); }

void SlotInfo::applyFactionBonus() { applyFactionRates(g_factionBonus); }

void SlotInfo::applyFactionRates(const IFactionBonus* bonus) {
    const KnightInfo* knight = getKnightInfo();
    const int faction = knight ? knight->getFaction() : 0;
    if (!bonus || faction < 1 || faction > 4) return;
    faction_rate_attack = bonus->getAttackRate(faction);
    faction_rate_defend = bonus->getDefendRate(faction);
}

void SlotInfo::initWithMessage(const out_base::Slot& message) {
    reset();
    slot = static_cast<int>(message.slot());
    if (message.has_knight_id()) knight_id = static_cast<int>(message.knight_id());
    if (message.has_weapon_id()) weapon_id = static_cast<int>(message.weapon_id());
    if (message.has_armor_id()) armor_id = static_cast<int>(message.armor_id());
    if (message.has_horse_id()) horse_id = static_cast<int>(message.horse_id());
    if (message.has_book_id()) book_id = static_cast<int>(message.book_id());
}

void SlotInfo::reset() {
    slot = 0;
    knight_id = weapon_id = armor_id = horse_id = book_id = -1;
    comboSkills.clear();
    combo_rate_min_attack = combo_rate_max_attack = combo_rate_min_defend = combo_rate_max_defend = 0;
    clearAttributes();
}

void SlotInfo::clearAttributes() {
    base_min_attack = base_max_attack = base_min_defend = base_max_defend = 0;
    flat_min_attack = flat_max_attack = flat_min_defend = flat_max_defend = 0;
    equip_rate_min_attack = equip_rate_max_attack = equip_rate_min_defend = equip_rate_max_defend = 0;
    faction_rate_attack = faction_rate_defend = 0;
    skill_rate_attack = skill_rate_defend = 0;
    skill_flat_attack = skill_flat_defend = 0;
    min_attack = max_attack = min_defend = max_defend = 0;
}

void SlotInfo::updateCombos(int) {
    combo_rate_min_attack = combo_rate_max_attack = combo_rate_min_defend = combo_rate_max_defend = 0;
    for (const auto& combo : comboSkills.records()) {
        if (!combo->complete || !combo->association) continue;
        addComboEffect(combo->association->type_1, combo->association->value_1);
        addComboEffect(combo->association->type_2, combo->association->value_2);
    }
}

void SlotInfo::refreshComboSkills() {
    ILineupSlots::lineups().fillSlotCombos(comboSkills, slot, comboLineup());
    updateCombos(0);
}

void SlotInfo::addComboEffect(int type, int value) {
    const float rate = static_cast<float>(value) / 1000.0f;
    if (type == 1) {
        combo_rate_min_attack += rate;
        combo_rate_max_attack += rate;
    } else if (type == 2) {
        combo_rate_min_defend += rate;
        combo_rate_max_defend += rate;
    }
}

void SlotInfo::refreshAttributes() {
    clearAttributes();
    const KnightInfo* knight = getKnightInfo();
    if (!knight) return;
    base_min_attack = knight->getMinAttack();
    base_max_attack = knight->getMaxAttack();
    base_min_defend = knight->getMinDefend();
    base_max_defend = knight->getMaxDefend();
    applyFactionBonus();
    addEquipment(getWeaponInfo());
    addEquipment(getArmorInfo());
    addEquipment(getHorseInfo());
    addEquipment(getBookInfo());
    addStrengthenSkills(*knight);

    const float attackRate = faction_rate_attack + skill_rate_attack;
    const float defendRate = faction_rate_defend + skill_rate_defend;
    min_attack = total(base_min_attack, equip_rate_min_attack + combo_rate_min_attack + attackRate, flat_min_attack,
                       skill_flat_attack);
    max_attack = total(base_max_attack, equip_rate_max_attack + combo_rate_max_attack + attackRate, flat_max_attack,
                       skill_flat_attack);
    min_defend = total(base_min_defend, equip_rate_min_defend + combo_rate_min_defend + defendRate, flat_min_defend,
                       skill_flat_defend);
    max_defend = total(base_max_defend, equip_rate_max_defend + combo_rate_max_defend + defendRate, flat_max_defend,
                       skill_flat_defend);
}

void SlotInfo::addEquipment(const EquipmentInfo* piece) {
    if (!piece) return;
    const int v = piece->getValue();
    const float rate = static_cast<float>(v) / 1000.0f;
    switch (piece->getValueType()) {
        case 1:
            flat_min_attack += v;
            flat_max_attack += v;
            break;
        case 2:
            flat_min_defend += v;
            flat_max_defend += v;
            break;
        case 7:
            equip_rate_min_attack += rate;
            break;
        case 8:
            equip_rate_max_attack += rate;
            break;
        case 9:
            equip_rate_min_defend += rate;
            break;
        case 10:
            equip_rate_max_defend += rate;
            break;
        case 13:
            flat_min_attack += v;
            break;
        case 14:
            flat_max_attack += v;
            break;
        case 15:
            flat_min_defend += v;
            break;
        case 16:
            flat_max_defend += v;
            break;
        default:
            break;
    }
}

// The set's tier activates the first one, two or three strengthening skills; each row's
// single effect counts twice, as its table fills both effect pairs from the same columns.
void SlotInfo::addStrengthenSkills(const KnightInfo& knight) {
    if (!knight.cfg) return;
    const HeroCfg* row = static_cast<const HeroCfg*>(knight.cfg);
    const int skills[] = {row->stren_skill_1, row->stren_skill_2, row->stren_skill_3};
    const int tier = knight.getEquipSuitLevel(slot);
    for (int i = 0; i < tier && i < 3; ++i) {
        const StrenSkillCfg* skill = StrengthenSkillConfig::getInstance()->getStrenSkillCfg(skills[i]);
        if (!skill) continue;
        addSkillEffect(skill->type_1, skill->value_1);
        addSkillEffect(skill->type_1, skill->value_1);
    }
}

void SlotInfo::addSkillEffect(int type, int value) {
    if (type == 1)
        skill_flat_attack += value;
    else if (type == 2)
        skill_flat_defend += value;
    else if (type == 3)
        skill_rate_attack += static_cast<float>(value) / 1000.0f;
    else if (type == 4)
        skill_rate_defend += static_cast<float>(value) / 1000.0f;
}

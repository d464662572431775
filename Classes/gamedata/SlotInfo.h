#pragma once

#include "KnightComboSkillList.h"
#include "cocoa/CCObject.h"

namespace out_base {
class Slot;
}
class KnightInfo;
class EquipmentInfo;
class IEquippedCards;
class IFactionBonus;
// One slot of the line-up: a knight and up to four pieces of equipment, with attribute totals.
class SlotInfo : public engine::CCObject {
public:
    SlotInfo();

    virtual KnightInfo* getKnightInfo() const;
    virtual EquipmentInfo* getWeaponInfo() const;
    virtual EquipmentInfo* getArmorInfo() const;
    virtual EquipmentInfo* getHorseInfo() const;
    virtual EquipmentInfo* getBookInfo() const;
    virtual void applyFactionBonus();
    // The line-up whose knights complete this slot's combos: 0 the player's own.
    virtual int comboLineup() const { return 0; }

    // Where the player's cards and faction rates come from; none by default.
    static void setCardSource(IEquippedCards* cards);
    static void setFactionBonus(IFactionBonus* bonus);
    static IEquippedCards* cardSource();
    static IFactionBonus* factionBonus();

    void initWithMessage(const out_base::Slot& message);
    void setKnightId(int id) { knight_id = id; }
    void setWeaponId(int id) { weapon_id = id; }
    void setArmorId(int id) { armor_id = id; }
    void setHorseId(int id) { horse_id = id; }
    void setBookId(int id) { book_id = id; }
    void reset();
    void clearAttributes();
    // Recomputes the combo rates from the combos held.
    void updateCombos(int owner);
    // Evaluates the knight's combos against its line-up, then recomputes their rates.
    void refreshComboSkills();
    void refreshAttributes();

    int slot = 0;
    int knight_id = -1, weapon_id = -1, armor_id = -1, horse_id = -1, book_id = -1;
    int base_min_attack = 0, base_max_attack = 0, base_min_defend = 0, base_max_defend = 0;
    int flat_min_attack = 0, flat_max_attack = 0, flat_min_defend = 0, flat_max_defend = 0;
    float equip_rate_min_attack = 0, equip_rate_max_attack = 0, equip_rate_min_defend = 0, equip_rate_max_defend = 0;
    float combo_rate_min_attack = 0, combo_rate_max_attack = 0, combo_rate_min_defend = 0, combo_rate_max_defend = 0;
    float faction_rate_attack = 0, faction_rate_defend = 0;
    float skill_rate_attack = 0, skill_rate_defend = 0;
    int skill_flat_attack = 0, skill_flat_defend = 0;
    int min_attack = 0, max_attack = 0, min_defend = 0, max_defend = 0;
    KnightComboSkillList comboSkills;

protected:
    // The faction rates of the slot's knight from those rates; none without them.
    void applyFactionRates(const IFactionBonus* bonus);

private:
    void addComboEffect(int type, int value);
    void addEquipment(const EquipmentInfo* piece);
    void addStrengthenSkills(const KnightInfo& knight);
    void addSkillEffect(int type, int value);
    EquipmentInfo* equipment(int id) const;
};

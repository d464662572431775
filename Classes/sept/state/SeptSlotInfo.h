#pragma once

#include <cstdint>
#include <string>

#include "SlotInfo.h"

class IClanCards;
namespace out_base {
class SeptSlot;
}

// One slot of a clan line-up: the member in it and the cards, looked up among the clan line-up's
// own card copies rather than the player's cards.
class SeptSlotInfo : public SlotInfo {
public:
    KnightInfo* getKnightInfo() const override;
    EquipmentInfo* getWeaponInfo() const override;
    EquipmentInfo* getArmorInfo() const override;
    EquipmentInfo* getHorseInfo() const override;
    EquipmentInfo* getBookInfo() const override;
    // The clan line-up's own faction rates, summed from the heroes placed in it.
    void applyFactionBonus() override;
    // Its combos count the knights of its own clan line-up.
    int comboLineup() const override { return int(type); }

    // The slot's first eight numbers are reserved for the clan's offices, the same number each.
    void initWithMessage(const out_base::SeptSlot& message);
    // Empty again, keeping its line-up, number and office.
    void empty();

    uint32_t getRoleId() const { return role_id; }
    std::string getRoleName() const { return role_name; }
    int getPosition() const { return position; }

    // 1 attack, 2 defence.
    uint32_t type = 0;
    uint32_t role_id = 0;
    std::string role_name;
    int position = 0;

    // Where the clan line-ups' card copies and faction rates come from: their slot manager and
    // their calculator, set as the clan's pages are registered (and as each is made).
    static void setClanCards(const IClanCards* cards);
    static void setClanFactionBonus(const IFactionBonus* bonus);

private:
    EquipmentInfo* equipmentCopy(int id) const;
};

#pragma once

namespace out_base {
class FriendSlot;
}
class KnightInfo;
class EquipmentInfo;

// One slot of another player's line-up with its own card records; a card the slot lacks is null.
class BuddySlotInfo {
public:
    BuddySlotInfo() = default;
    BuddySlotInfo(const BuddySlotInfo&) = delete;
    BuddySlotInfo& operator=(const BuddySlotInfo&) = delete;
    virtual ~BuddySlotInfo();

    void initWithMessage(const out_base::FriendSlot& message);
    KnightInfo* getKnightInfo() const { return knight; }
    EquipmentInfo* getWeaponInfo() const { return weapon; }
    EquipmentInfo* getArmorInfo() const { return armor; }
    EquipmentInfo* getHorseInfo() const { return horse; }
    EquipmentInfo* getBookInfo() const { return book; }

    int slot = 0;
    KnightInfo* knight = nullptr;
    EquipmentInfo* weapon = nullptr;
    EquipmentInfo* armor = nullptr;
    EquipmentInfo* horse = nullptr;
    EquipmentInfo* book = nullptr;
};

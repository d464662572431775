#pragma once

#include <cstdint>
#include <vector>

#include "EquipmentInfo.h"
#include "IClanCards.h"
#include "IClanLineups.h"
#include "KnightInfo.h"
#include "SeptSlotInfo.h"

class CardInfo;
namespace out_base {
class Equipment;
class Knight;
class SeptSlot;
}  // namespace out_base

// The clan's attack (type 1) and defence line-ups and copies of the cards shown in them. A type
// other than 1 selects the defence lists. It is where the combos of the clan line-ups look.
class SeptSlotManager : public IClanLineups, public IClanCards {
public:
    static SeptSlotManager* getInstance();
    ~SeptSlotManager() override;

    void clear();
    // Types other than 1 and 2 add the slot to neither line-up.
    void addSlot(const out_base::SeptSlot& message, uint32_t type);
    SeptSlotInfo* findSlot(int number, uint32_t type) const;
    SeptSlotInfo* getSlotAt(unsigned index, uint32_t type) const;
    size_t getAttackSlotCount() const { return m_attackSlots.size(); }
    SeptSlotInfo* findSlotByCard(const CardInfo* card, uint32_t type) const;
    void addKnight(const out_base::Knight& message, uint32_t type);
    void addEquipment(const out_base::Equipment& message, uint32_t type);
    KnightInfo* findKnight(int id, uint32_t type) const override;
    EquipmentInfo* findEquipment(int id, uint32_t type) const override;
    const std::vector<KnightInfo*>& getKnights(uint32_t type) const;
    // Puts the player's own line-up slot into the clan slot, with copies of its cards.
    void equipSlot(int number, int roleSlot, uint32_t type);
    // Takes the member out of the slot and removes one copy of each of its cards.
    void unEquipSlot(int number, uint32_t type);
    // The player's own slot first, then the offices' slots by rank, then the taken ordinary slots
    // before the free ones; without an own slot the first free one of the player's office leads.
    void arrangeSlotList(uint32_t type);
    // Recomputes the attack and defence of every slot of the line-up.
    void recalculateSlots(uint32_t type);
    int getAttackMinTotal() const;
    int getAttackMaxTotal() const;
    int getDefenceMinTotal() const;
    int getDefenceMaxTotal() const;

    SlotInfo* findLineupSlot(int number, int lineup) const override { return findSlot(number, uint32_t(lineup)); }
    SlotInfo* findLineupSlotByCard(const CardInfo* card, int lineup) const override {
        return findSlotByCard(card, uint32_t(lineup));
    }
    const std::vector<KnightInfo*>& getLineupKnights(int lineup) const override { return getKnights(uint32_t(lineup)); }

private:
    SeptSlotManager();
    std::vector<SeptSlotInfo*>& slots(uint32_t type) { return type == 1 ? m_attackSlots : m_defenceSlots; }
    const std::vector<SeptSlotInfo*>& slots(uint32_t type) const { return type == 1 ? m_attackSlots : m_defenceSlots; }
    std::vector<KnightInfo*>& knights(uint32_t type) { return type == 1 ? m_attackKnights : m_defenceKnights; }
    std::vector<EquipmentInfo*>& equipment(uint32_t type) { return type == 1 ? m_attackEquipment : m_defenceEquipment; }
    const std::vector<EquipmentInfo*>& equipment(uint32_t type) const {
        return type == 1 ? m_attackEquipment : m_defenceEquipment;
    }
    void removeEquipment(int id, uint32_t type);
    void removeKnight(int id, uint32_t type);
    bool isOwn(const SeptSlotInfo& slot) const;
    int compareSlots(const SeptSlotInfo& x, const SeptSlotInfo& y) const;
    // A selection sort by compareSlots: a candidate replaces the best so far only when it compares below.
    void sortSlots(std::vector<SeptSlotInfo*>& list) const;
    bool hasOwnSlot(const std::vector<SeptSlotInfo*>& list) const;
    // The first slot of the player's clan office without a knight; the end when there is none.
    std::vector<SeptSlotInfo*>::iterator findOwnFreeSlot(std::vector<SeptSlotInfo*>& list) const;

    std::vector<SeptSlotInfo*> m_defenceSlots;
    std::vector<SeptSlotInfo*> m_attackSlots;
    std::vector<KnightInfo*> m_attackKnights;
    std::vector<EquipmentInfo*> m_attackEquipment;
    std::vector<KnightInfo*> m_defenceKnights;
    std::vector<EquipmentInfo*> m_defenceEquipment;
};

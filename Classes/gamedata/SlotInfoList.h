#pragma once

#include <vector>

namespace out_base {
class Slot;
}
class CardInfo;
class SlotInfo;

// The player's line-up, in the order the server sent the slots.
class SlotInfoList {
public:
    // Created empty on first use.
    static std::vector<SlotInfo*>& getInstance();
    // Deletes the slots and the list; the next use starts an empty one.
    static void destroyInstance();
    static void clear();
    static bool addSlot(const out_base::Slot& message);
    static SlotInfo* getSlotByNumber(unsigned n);
    static SlotInfo* getSlotAt(unsigned index);
    static SlotInfo* findSlotByCard(const CardInfo* card);
    static int countFilledSlots();
    static void refreshAll();
};

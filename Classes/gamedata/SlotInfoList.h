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
    static std::vector<SlotInfo*>& getInstance();
    static void clear();
    static bool addSlot(const out_base::Slot& message);
    static SlotInfo* getSlotByNumber(unsigned n);
    static SlotInfo* getSlotAt(unsigned index);
    static SlotInfo* findSlotByCard(const CardInfo* card);
    static int countFilledSlots();
    static void refreshAll();
};

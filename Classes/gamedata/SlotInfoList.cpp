#include "SlotInfoList.h"

#include "CardInfo.h"
#include "SlotInfo.h"

#include <cstdlib>

namespace {

std::vector<SlotInfo*>* g_slots = nullptr;

}  // namespace

std::vector<SlotInfo*>& SlotInfoList::getInstance() {
    if (!g_slots) {
        static const bool registered = std::atexit(&SlotInfoList::destroyInstance) == 0;
        (void)registered;
        g_slots = new std::vector<SlotInfo*>();
    }
    return *g_slots;
}

void SlotInfoList::destroyInstance() {
    if (!g_slots) return;
    clear();
    delete g_slots;
    g_slots = nullptr;
}

void SlotInfoList::clear() {
    for (SlotInfo* slot : getInstance()) delete slot;
    getInstance().clear();
}

bool SlotInfoList::addSlot(const out_base::Slot& message) {
    SlotInfo* slot = new SlotInfo();
    slot->retain();
    slot->initWithMessage(message);
    getInstance().push_back(slot);
    return true;
}

SlotInfo* SlotInfoList::getSlotByNumber(unsigned n) {
    return n == 0 || n > getInstance().size() ? nullptr : getInstance()[n - 1];
}

SlotInfo* SlotInfoList::getSlotAt(unsigned index) {
    return index < getInstance().size() ? getInstance()[index] : nullptr;
}

SlotInfo* SlotInfoList::findSlotByCard(const CardInfo* card) {
    if (!card || !card->cfg) return nullptr;
    const int id = static_cast<int>(card->id);
    for (SlotInfo* slot : getInstance()) {
        if (slot->knight_id == id || slot->weapon_id == id || slot->armor_id == id || slot->horse_id == id ||
            slot->book_id == id)
            return slot;
    }
    return nullptr;
}

int SlotInfoList::countFilledSlots() {
    int count = 0;
    for (const SlotInfo* slot : getInstance()) count += slot->knight_id > 0;
    return count;
}

void SlotInfoList::refreshAll() {
    for (SlotInfo* slot : getInstance()) {
        slot->refreshComboSkills();
        slot->refreshAttributes();
    }
}

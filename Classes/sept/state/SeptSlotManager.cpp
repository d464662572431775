#include "SeptSlotManager.h"

#include <algorithm>

#include "DataManager.h"
#include "SeptDataManager.h"
#include "SlotInfoList.h"
#include "out_base.pb.h"

namespace {

const uint32_t kAttack = 1;
const uint32_t kDefence = 2;

template <class Card>
void releaseAll(std::vector<Card*>& cards) {
    for (Card* card : cards) card->release();
    cards.clear();
}

template <class Card>
Card* findById(const std::vector<Card*>& cards, int id) {
    for (Card* card : cards)
        if (int(card->id) == id) return card;
    return nullptr;
}

// Refills the card of the message's id, or appends a new one.
template <class Card, class Message>
void addOrRefill(std::vector<Card*>& cards, const Message& message) {
    Card* card = findById(cards, int(message.id()));
    if (!card) {
        card = new Card();
        cards.push_back(card);
    }
    card->initWithMessage(message);
}

template <class Card>
void appendCopy(std::vector<Card*>& cards, const Card* original) {
    if (!original) return;
    Card* copy = new Card();
    original->copyTo(copy);
    cards.push_back(copy);
}

template <class Card>
void removeFirst(std::vector<Card*>& cards, int id) {
    auto found = std::find_if(cards.begin(), cards.end(), [id](const Card* card) { return int(card->id) == id; });
    if (found == cards.end()) return;
    (*found)->release();
    cards.erase(found);
}

int sumOf(const std::vector<SeptSlotInfo*>& slots, int SlotInfo::*field) {
    int total = 0;
    for (const SeptSlotInfo* slot : slots) total += slot->*field;
    return total;
}

}  // namespace

SeptSlotManager* SeptSlotManager::getInstance() {
    static SeptSlotManager* instance = new SeptSlotManager();
    return instance;
}

SeptSlotManager::SeptSlotManager() {
    IClanLineups::setSource(this);
    SeptSlotInfo::setClanCards(this);
}

SeptSlotManager::~SeptSlotManager() {
    IClanLineups::setSource(nullptr);
    SeptSlotInfo::setClanCards(nullptr);
    clear();
}

void SeptSlotManager::clear() {
    releaseAll(m_defenceSlots);
    releaseAll(m_attackSlots);
    releaseAll(m_attackKnights);
    releaseAll(m_attackEquipment);
    releaseAll(m_defenceKnights);
    releaseAll(m_defenceEquipment);
}

void SeptSlotManager::addSlot(const out_base::SeptSlot& message, uint32_t type) {
    if (type != kAttack && type != kDefence) return;
    auto* slot = new SeptSlotInfo();
    slot->initWithMessage(message);
    slot->type = type;
    slots(type).push_back(slot);
}

SeptSlotInfo* SeptSlotManager::findSlot(int number, uint32_t type) const {
    if (number == 0) return nullptr;
    for (SeptSlotInfo* slot : slots(type))
        if (slot->slot == number) return slot;
    return nullptr;
}

SeptSlotInfo* SeptSlotManager::getSlotAt(unsigned index, uint32_t type) const {
    const std::vector<SeptSlotInfo*>& list = slots(type);
    return index < list.size() ? list[index] : nullptr;
}

SeptSlotInfo* SeptSlotManager::findSlotByCard(const CardInfo* card, uint32_t type) const {
    if (!card || !card->cfg) return nullptr;
    const int id = int(card->id);
    for (SeptSlotInfo* slot : slots(type))
        if (slot->knight_id == id || slot->weapon_id == id || slot->armor_id == id || slot->horse_id == id ||
            slot->book_id == id)
            return slot;
    return nullptr;
}

void SeptSlotManager::addKnight(const out_base::Knight& message, uint32_t type) { addOrRefill(knights(type), message); }

void SeptSlotManager::addEquipment(const out_base::Equipment& message, uint32_t type) {
    addOrRefill(equipment(type), message);
}

KnightInfo* SeptSlotManager::findKnight(int id, uint32_t type) const {
    return findById(type == kAttack ? m_attackKnights : m_defenceKnights, id);
}

EquipmentInfo* SeptSlotManager::findEquipment(int id, uint32_t type) const { return findById(equipment(type), id); }

const std::vector<KnightInfo*>& SeptSlotManager::getKnights(uint32_t type) const {
    return type == kAttack ? m_attackKnights : m_defenceKnights;
}

void SeptSlotManager::equipSlot(int number, int roleSlot, uint32_t type) {
    const SlotInfo* own = SlotInfoList::getSlotByNumber(unsigned(roleSlot));
    SeptSlotInfo* target = findSlot(number, type);
    if (!own || !target) return;
    target->armor_id = own->armor_id;
    target->weapon_id = own->weapon_id;
    target->book_id = own->book_id;
    target->horse_id = own->horse_id;
    target->knight_id = own->knight_id;
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    target->role_id = role.id;
    target->role_name = role.name;
    appendCopy(knights(type), own->getKnightInfo());
    for (const EquipmentInfo* piece :
         {own->getWeaponInfo(), own->getArmorInfo(), own->getHorseInfo(), own->getBookInfo()})
        appendCopy(equipment(type), piece);
}

void SeptSlotManager::unEquipSlot(int number, uint32_t type) {
    SeptSlotInfo* slot = findSlot(number, type);
    if (!slot) return;
    for (int id : {slot->weapon_id, slot->armor_id, slot->horse_id, slot->book_id}) removeEquipment(id, type);
    removeKnight(slot->knight_id, type);
    slot->empty();
}

void SeptSlotManager::removeEquipment(int id, uint32_t type) { removeFirst(equipment(type), id); }

void SeptSlotManager::removeKnight(int id, uint32_t type) { removeFirst(knights(type), id); }

bool SeptSlotManager::isOwn(const SeptSlotInfo& slot) const {
    return slot.role_id == DataManager::getInstance()->getRoleInfo().id;
}

// Positive when x goes first.
int SeptSlotManager::compareSlots(const SeptSlotInfo& x, const SeptSlotInfo& y) const {
    if (isOwn(x)) return 1;
    if (isOwn(y)) return -1;
    if (x.position != 0) return y.position != 0 && y.position < x.position ? -1 : 1;
    if (y.position != 0) return -1;
    if (x.knight_id > 0) return y.knight_id > 0 ? 0 : 1;
    return y.knight_id > 0 ? -1 : 0;
}

void SeptSlotManager::sortSlots(std::vector<SeptSlotInfo*>& list) const {
    for (size_t i = 0; i < list.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < list.size(); ++j)
            if (compareSlots(*list[best], *list[j]) < 0) best = j;
        std::swap(list[i], list[best]);
    }
}

bool SeptSlotManager::hasOwnSlot(const std::vector<SeptSlotInfo*>& list) const {
    return std::any_of(list.begin(), list.end(), [this](const SeptSlotInfo* slot) { return isOwn(*slot); });
}

std::vector<SeptSlotInfo*>::iterator SeptSlotManager::findOwnFreeSlot(std::vector<SeptSlotInfo*>& list) const {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    const int office = sept ? sept->getPosition() : 0;
    return std::find_if(list.begin(), list.end(), [office](const SeptSlotInfo* slot) {
        return slot->position == office && slot->knight_id <= 0;
    });
}

void SeptSlotManager::arrangeSlotList(uint32_t type) {
    std::vector<SeptSlotInfo*>& list = slots(type);
    sortSlots(list);
    if (hasOwnSlot(list)) return;
    auto freeSlot = findOwnFreeSlot(list);
    if (freeSlot != list.end()) std::rotate(list.begin(), freeSlot, freeSlot + 1);
}

// Each slot's combos are evaluated against its own line-up before its attributes count them.
void SeptSlotManager::recalculateSlots(uint32_t type) {
    for (SeptSlotInfo* slot : slots(type)) {
        slot->refreshComboSkills();
        slot->refreshAttributes();
    }
}

int SeptSlotManager::getAttackMinTotal() const { return sumOf(m_attackSlots, &SlotInfo::min_attack); }
int SeptSlotManager::getAttackMaxTotal() const { return sumOf(m_attackSlots, &SlotInfo::max_attack); }
int SeptSlotManager::getDefenceMinTotal() const { return sumOf(m_defenceSlots, &SlotInfo::min_defend); }
int SeptSlotManager::getDefenceMaxTotal() const { return sumOf(m_defenceSlots, &SlotInfo::max_defend); }

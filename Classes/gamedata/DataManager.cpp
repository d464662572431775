#include "DataManager.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "CharactorCountDownData.h"
#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "cocoa/CCArray.h"
#include "out_base.pb.h"

namespace {

DataManager* g_instance = nullptr;
bool g_exitHandlerSet = false;

template <class Card>
Card* findIn(const std::vector<Card*>& cards, uint32_t id) {
    for (Card* card : cards)
        if (card->id == id) return card;
    return nullptr;
}

template <class Card, class Message>
int addTo(std::vector<Card*>& cards, const Message& message) {
    if (findIn(cards, message.id())) return 0;
    Card* card = new Card();
    card->initWithMessage(message);
    cards.push_back(card);
    return 1;
}

template <class Card>
int removeFrom(std::vector<Card*>& cards, uint32_t id) {
    auto found = std::find_if(cards.begin(), cards.end(), [id](Card* card) { return card->id == id; });
    if (found == cards.end()) return 0;
    (*found)->release();
    cards.erase(found);
    return 1;
}

template <class Card>
void releaseAll(std::vector<Card*>& cards) {
    for (Card* card : cards) card->release();
    cards.clear();
}

template <class Card>
int countByInfoId(const std::vector<Card*>& cards, int infoId, uint32_t exceptCardId, int maxLevel) {
    int count = 0;
    for (const Card* card : cards)
        if (card->info_id == infoId && card->id != exceptCardId && (maxLevel <= 0 || card->level < maxLevel)) ++count;
    return count;
}

std::vector<std::shared_ptr<ItemInfo>>::iterator findItem(std::vector<std::shared_ptr<ItemInfo>>& items, uint32_t id) {
    return std::find_if(items.begin(), items.end(),
                        [id](const std::shared_ptr<ItemInfo>& item) { return item->id == id; });
}

// Star, then level, then configuration id; wide enough that no star or level wraps around.
int64_t sortKey(const CardInfo& card) {
    return int64_t(card.cfg->id) + int64_t(card.cfg->star) * 100000000 + int64_t(card.level) * 1000000;
}

bool excluded(const CardInfo& card, const CardInfo* exclude, int type) {
    if (!card.cfg) return true;
    if (type >= 0 && card.cfg->card_type != type) return true;
    return exclude && exclude->id == card.id && exclude->is_equipment == card.is_equipment;
}

}  // namespace

DataManager* DataManager::getInstance() {
    if (!g_instance) {
        g_instance = new DataManager();
        if (!g_exitHandlerSet) std::atexit(&DataManager::destroyInstance);
        g_exitHandlerSet = true;
    }
    return g_instance;
}

void DataManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

DataManager::DataManager() {
    SlotInfo::setCardSource(this);
    CharactorCountDownData::setRoleInfo(&m_role);
}

DataManager::~DataManager() {
    SlotInfo::setCardSource(nullptr);
    CharactorCountDownData::setRoleInfo(nullptr);
    clearCards();
}

KnightInfo* DataManager::findKnightById(uint32_t id) const {
    KnightInfo* knight = findEquippedKnightById(id);
    return knight ? knight : findUnequippedKnightById(id);
}

KnightInfo* DataManager::findEquippedKnightById(uint32_t id) const { return findIn(m_equippedKnights, id); }

KnightInfo* DataManager::findUnequippedKnightById(uint32_t id) const { return findIn(m_unequippedKnights, id); }

EquipmentInfo* DataManager::findEquipmentById(uint32_t id) const {
    EquipmentInfo* equipment = findEquippedEquipmentById(id);
    return equipment ? equipment : findUnequippedEquipmentById(id);
}

EquipmentInfo* DataManager::findEquippedEquipmentById(uint32_t id) const { return findIn(m_equippedEquipment, id); }

EquipmentInfo* DataManager::findUnequippedEquipmentById(uint32_t id) const { return findIn(m_unequippedEquipment, id); }

KnightInfo* DataManager::findEquippedKnightById(int id) const {
    return id > 0 ? findEquippedKnightById(uint32_t(id)) : nullptr;
}

EquipmentInfo* DataManager::findEquippedEquipmentById(int id) const {
    return id > 0 ? findEquippedEquipmentById(uint32_t(id)) : nullptr;
}

KnightInfo* DataManager::getEquippedKnightAt(unsigned index) const {
    return index < m_equippedKnights.size() ? m_equippedKnights[index] : nullptr;
}

DataManager::Item DataManager::findItemById(uint32_t id) const {
    for (const auto& item : m_items)
        if (item->id == id) return item;
    return nullptr;
}

DataManager::Item DataManager::findItemByInfoId(int itemInfoId) const {
    for (const auto& item : m_items)
        if (item->item_info_id == itemInfoId) return item;
    return nullptr;
}

namespace {
DataManager::ItemUseBonus g_itemUseBonus = nullptr;
}

void DataManager::setItemUseBonus(ItemUseBonus bonus) { g_itemUseBonus = bonus; }

DataManager::ItemUseBonus DataManager::itemUseBonus() { return g_itemUseBonus; }

int DataManager::getItemMaxUse(const GameItemCfg* item) {
    if (!item) return 0;
    return item->max_use + (g_itemUseBonus ? g_itemUseBonus(item) : 0);
}

unsigned DataManager::getCardCount() const {
    return unsigned(m_equippedKnights.size() + m_unequippedKnights.size() + m_equippedEquipment.size() +
                    m_unequippedEquipment.size());
}

bool DataManager::isCardBagFull() const { return int64_t(getCardCount()) >= int64_t(m_role.max_card_size); }

int DataManager::countUnequippedKnightByInfoId(int knightInfoId, uint32_t exceptCardId, int maxLevel) const {
    return countByInfoId(m_unequippedKnights, knightInfoId, exceptCardId, maxLevel);
}

int DataManager::countUnequippedEquipmentByInfoId(int equipmentInfoId, uint32_t exceptCardId, int maxLevel) const {
    return countByInfoId(m_unequippedEquipment, equipmentInfoId, exceptCardId, maxLevel);
}

int DataManager::addKnight(const out_base::Knight& knight, int equipped) {
    return addTo<KnightInfo>(equipped == 1 ? m_equippedKnights : m_unequippedKnights, knight);
}

int DataManager::addEquipment(const out_base::Equipment& equipment, int equipped) {
    return addTo<EquipmentInfo>(equipped == 1 ? m_equippedEquipment : m_unequippedEquipment, equipment);
}

int DataManager::setKnight(const out_base::Knight& knight, int equipped) {
    if (KnightInfo* held = findKnightById(knight.id())) {
        held->initWithMessage(knight);
        return 1;
    }
    return addKnight(knight, equipped);
}

int DataManager::setEquipment(const out_base::Equipment& equipment, int equipped) {
    if (EquipmentInfo* held = findEquipmentById(equipment.id())) {
        held->initWithMessage(equipment);
        return 1;
    }
    return addEquipment(equipment, equipped);
}

int DataManager::removeKnight(uint32_t id, int equipped) {
    return removeFrom(equipped != 0 ? m_equippedKnights : m_unequippedKnights, id);
}

int DataManager::removeEquipment(uint32_t id, int equipped) {
    return removeFrom(equipped != 0 ? m_equippedEquipment : m_unequippedEquipment, id);
}

void DataManager::clearCards() {
    releaseAll(m_equippedKnights);
    releaseAll(m_unequippedKnights);
    releaseAll(m_equippedEquipment);
    releaseAll(m_unequippedEquipment);
}

int DataManager::addItem(const out_base::Item& item) {
    if (findItem(m_items, item.id()) != m_items.end()) return 0;
    auto record = std::make_shared<ItemInfo>();
    record->initWithMessage(item);
    m_items.push_back(record);
    return 1;
}

int DataManager::setItem(const out_base::Item& item) {
    auto held = findItem(m_items, item.id());
    if (held == m_items.end()) return addItem(item);
    // A fresh record in the same place: whoever looked the old one up keeps it unchanged.
    auto record = std::make_shared<ItemInfo>(**held);
    record->initWithMessage(item);
    *held = record;
    return 1;
}

int DataManager::removeItem(uint32_t id) {
    auto held = findItem(m_items, id);
    if (held == m_items.end()) return 0;
    m_items.erase(held);
    return 1;
}

void DataManager::clearItems() { m_items.clear(); }

template <class Card, class Compare>
void DataManager::__order_card_list(const std::vector<Card*>& cards, std::multimap<int64_t, Card*, Compare>& sorted,
                                    const CardInfo* exclude, int type) {
    for (Card* card : cards)
        if (card && !excluded(*card, exclude, type)) sorted.emplace(sortKey(*card), card);
}

template <class Card, class Compare>
void DataManager::__map_card_to_ccarray(const std::multimap<int64_t, Card*, Compare>& sorted, engine::CCArray* array) {
    for (const auto& entry : sorted) array->addObject(entry.second->clone());
}

template <class Card>
void DataManager::__order_card_list_to_ccarray(const std::vector<Card*>& cards, int order, engine::CCArray* array,
                                               const CardInfo* exclude, int type) {
    if (!array) return;
    if (order == kOrderAscending) {
        std::multimap<int64_t, Card*, std::less<int64_t>> sorted;
        __order_card_list(cards, sorted, exclude, type);
        __map_card_to_ccarray(sorted, array);
    } else if (order == kOrderDescending) {
        std::multimap<int64_t, Card*, std::greater<int64_t>> sorted;
        __order_card_list(cards, sorted, exclude, type);
        __map_card_to_ccarray(sorted, array);
    }
}

engine::CCArray* DataManager::getUnequippedKnightArray(int order, const CardInfo* exclude) const {
    engine::CCArray* array = engine::CCArray::create();
    __order_card_list_to_ccarray(m_unequippedKnights, order, array, exclude, -1);
    return array;
}

engine::CCArray* DataManager::getUnequippedEquipmentArray(int order, const CardInfo* exclude, int type) const {
    engine::CCArray* array = engine::CCArray::create();
    __order_card_list_to_ccarray(m_unequippedEquipment, order, array, exclude, type);
    return array;
}

engine::CCArray* DataManager::getKnightArray(int order, const CardInfo* exclude) const {
    engine::CCArray* array = engine::CCArray::create();
    __order_card_list_to_ccarray(m_equippedKnights, order, array, exclude, -1);
    __order_card_list_to_ccarray(m_unequippedKnights, order, array, exclude, -1);
    return array;
}

engine::CCArray* DataManager::getEquipmentArray(int order, const CardInfo* exclude, int type) const {
    engine::CCArray* array = engine::CCArray::create();
    __order_card_list_to_ccarray(m_equippedEquipment, order, array, exclude, type);
    __order_card_list_to_ccarray(m_unequippedEquipment, order, array, exclude, type);
    return array;
}

template <class Card>
void DataManager::appendCopies(const std::vector<Card*>& cards, engine::CCArray* array) {
    for (Card* card : cards)
        if (card) array->addObject(card->clone());
}

engine::CCArray* DataManager::getKnightArrayAsStored() const {
    engine::CCArray* array = engine::CCArray::create();
    appendCopies(m_equippedKnights, array);
    appendCopies(m_unequippedKnights, array);
    return array;
}

engine::CCArray* DataManager::getEquipmentArrayAsStored() const {
    engine::CCArray* array = engine::CCArray::create();
    appendCopies(m_equippedEquipment, array);
    appendCopies(m_unequippedEquipment, array);
    return array;
}

engine::CCArray* DataManager::getKnightArrayInLineupOrder(int order, const CardInfo* exclude) const {
    engine::CCArray* array = engine::CCArray::create();
    if (order != kOrderAscending && order != kOrderDescending) return array;
    for (SlotInfo* slot : SlotInfoList::getInstance()) {
        if (slot->knight_id <= 0) continue;
        // A slot naming a knight that is not equipped lists nothing for that slot.
        if (KnightInfo* knight = findEquippedKnightById(slot->knight_id)) array->addObject(knight->clone());
    }
    __order_card_list_to_ccarray(m_unequippedKnights, order, array, exclude, -1);
    return array;
}

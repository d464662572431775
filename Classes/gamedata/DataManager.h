#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "IEquippedCards.h"
#include "HeldItems.h"
#include "ItemInfo.h"
#include "RoleInfo.h"

namespace engine {
class CCArray;
}
namespace out_base {
class Knight;
class Equipment;
class Item;
}  // namespace out_base
class CardInfo;
class KnightInfo;
class EquipmentInfo;
class GameItemCfg;

// The order of a sorted card list.
enum enmOrderCardPrioryty { kOrderAscending = 0, kOrderDescending = 1 };

// The player's own role, cards and items as the server last sent them. Cards are split into
// equipped (in the line-up) and unequipped (in the bag). The store holds one reference to each
// card; a page that keeps a card past the next card message retains it. Items are shared, so a
// looked-up item stays valid (as it was) after a later message replaces or removes it.
class DataManager : public IEquippedCards {
public:
    using Item = std::shared_ptr<const ItemInfo>;

    static DataManager* getInstance();
    // Deletes the store; the next getInstance starts afresh (the re-login reset).
    static void destroyInstance();

    RoleInfo& getRoleInfo() { return m_role; }

    KnightInfo* findKnightById(uint32_t id) const;
    KnightInfo* findEquippedKnightById(uint32_t id) const;
    KnightInfo* findUnequippedKnightById(uint32_t id) const;
    EquipmentInfo* findEquipmentById(uint32_t id) const;
    EquipmentInfo* findEquippedEquipmentById(uint32_t id) const;
    EquipmentInfo* findUnequippedEquipmentById(uint32_t id) const;
    KnightInfo* getEquippedKnightAt(unsigned index) const;
    size_t getEquippedKnightCount() const { return m_equippedKnights.size(); }
    Item findItemById(uint32_t id) const;
    Item findItemByInfoId(int itemInfoId) const;

    int getItemCountByInfoId(int itemInfoId) const { return heldItems().count(itemInfoId); }
    // The items held now, as the items' post carries them.
    HeldItems heldItems() const { return HeldItems(m_items); }
    // The daily use limit of an item: its max_use plus the extra uses of the player's VIP level;
    // 0 (no limit) for a null configuration.
    static int getItemMaxUse(const GameItemCfg* item);
    // The extra daily uses of an item for the player's VIP level, put in place by the VIP store.
    using ItemUseBonus = int (*)(const GameItemCfg* item);
    static void setItemUseBonus(ItemUseBonus bonus);
    static ItemUseBonus itemUseBonus();
    unsigned getCardCount() const;
    bool isCardBagFull() const;
    int countUnequippedKnightByInfoId(int knightInfoId, uint32_t exceptCardId, int maxLevel) const;
    int countUnequippedEquipmentByInfoId(int equipmentInfoId, uint32_t exceptCardId, int maxLevel) const;

    // 1 when the card was added, 0 when the target list already holds its id.
    int addKnight(const out_base::Knight& knight, int equipped);
    int addEquipment(const out_base::Equipment& equipment, int equipped);
    // Refills the card of that id in place wherever it is held, or adds it.
    int setKnight(const out_base::Knight& knight, int equipped);
    int setEquipment(const out_base::Equipment& equipment, int equipped);
    // 1 when a card of that id left the list, 0 when the list did not hold it.
    int removeKnight(uint32_t id, int equipped);
    int removeEquipment(uint32_t id, int equipped);
    void clearCards();

    int addItem(const out_base::Item& item);
    int setItem(const out_base::Item& item);
    int removeItem(uint32_t id);
    void clearItems();

    // New autoreleased arrays of card copies, sorted by star, level and configuration id. A card
    // with the same id and kind as `exclude` is left out; `type` -1 lists every equipment type.
    engine::CCArray* getUnequippedKnightArray(int order, const CardInfo* exclude) const;
    engine::CCArray* getUnequippedEquipmentArray(int order, const CardInfo* exclude, int type) const;
    engine::CCArray* getKnightArray(int order, const CardInfo* exclude) const;
    engine::CCArray* getEquipmentArray(int order, const CardInfo* exclude, int type) const;
    engine::CCArray* getKnightArrayInLineupOrder(int order, const CardInfo* exclude) const;
    // New autoreleased arrays of card copies in the store's own order, unsorted: the equipped cards,
    // then the unequipped ones.
    engine::CCArray* getKnightArrayAsStored() const;
    engine::CCArray* getEquipmentArrayAsStored() const;

    KnightInfo* findEquippedKnightById(int id) const override;
    EquipmentInfo* findEquippedEquipmentById(int id) const override;

private:
    DataManager();
    ~DataManager() override;

    template <class Card>
    static void __order_card_list_to_ccarray(const std::vector<Card*>& cards, int order, engine::CCArray* array,
                                             const CardInfo* exclude, int type);
    template <class Card, class Compare>
    static void __order_card_list(const std::vector<Card*>& cards, std::multimap<int64_t, Card*, Compare>& sorted,
                                  const CardInfo* exclude, int type);
    template <class Card>
    static void appendCopies(const std::vector<Card*>& cards, engine::CCArray* array);
    template <class Card, class Compare>
    static void __map_card_to_ccarray(const std::multimap<int64_t, Card*, Compare>& sorted, engine::CCArray* array);

    RoleInfo m_role;
    std::vector<KnightInfo*> m_equippedKnights;
    std::vector<KnightInfo*> m_unequippedKnights;
    std::vector<EquipmentInfo*> m_equippedEquipment;
    std::vector<EquipmentInfo*> m_unequippedEquipment;
    std::vector<std::shared_ptr<ItemInfo>> m_items;
};

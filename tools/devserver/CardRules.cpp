// Cards and line-up: equipping a bag card into a place of a line-up slot and taking equipment off,
// strengthening a card with bag cards for their cost in money and trading a bag card in. The world
// moves or consumes the cards, tells the client the changes, then answers the request.
#include "devserver/RuleSupport.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <google/protobuf/repeated_field.h>
#include <tinyxml2.h>

#include <algorithm>
#include <string>
#include <vector>

namespace devserver {

namespace {

using Replies = World::Replies;

template <class Card>
using Cards = google::protobuf::RepeatedPtrField<Card>;

const uint32_t kKnightPlace = 0;
const uint32_t kBookPlace = 4;

out_base::Slot* findSlot(World& world, uint32_t number) {
    for (out_base::Slot& slot : *world.state<brel::S2C_GetSlotList>().mutable_slot())
        if (slot.slot() == number) return &slot;
    return nullptr;
}

// The place of the slot for a card type: its current card id (0 when empty) and its setter.
struct Place {
    uint32_t id;
    void (out_base::Slot::*set)(uint32_t);
    void (out_base::Slot::*clear)();
};

Place placeOf(const out_base::Slot& slot, uint32_t type) {
    switch (type) {
        case 0:
            return {slot.knight_id(), &out_base::Slot::set_knight_id, &out_base::Slot::clear_knight_id};
        case 1:
            return {slot.weapon_id(), &out_base::Slot::set_weapon_id, &out_base::Slot::clear_weapon_id};
        case 2:
            return {slot.armor_id(), &out_base::Slot::set_armor_id, &out_base::Slot::clear_armor_id};
        case 3:
            return {slot.horse_id(), &out_base::Slot::set_horse_id, &out_base::Slot::clear_horse_id};
        default:
            return {slot.book_id(), &out_base::Slot::set_book_id, &out_base::Slot::clear_book_id};
    }
}

// Takes the card of that id out of the list; false when the list does not hold it.
template <class Card>
bool take(Cards<Card>& from, uint32_t id, Card& card) {
    for (int i = 0; i < from.size(); ++i) {
        if (from.Get(i).id() != id) continue;
        card = from.Get(i);
        from.DeleteSubrange(i, 1);
        return true;
    }
    return false;
}

// Moves the card between the bag and the line-up lists of one kind and describes the moves.
template <class Card>
bool move(Cards<Card>& from, Cards<Card>& to, uint32_t id, Cards<Card>& added,
          google::protobuf::RepeatedField<uint32_t>& removed) {
    Card card;
    if (!take(from, id, card)) return false;
    *to.Add() = card;
    *added.Add() = card;
    removed.Add(id);
    return true;
}

// Equip (card from the bag into the place, the card that was there back to the bag) or take off.
bool changePlace(World& world, uint32_t id, uint32_t type, out_base::Slot& slot, bool equip, Replies& replies) {
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    brel::S2C_DelCard gone;
    brel::S2C_AddCard came;
    const Place place = placeOf(slot, type);
    const bool knight = type == kKnightPlace;
    auto toLineup = [&](uint32_t card) {
        return knight ? move(*cards.mutable_unequipped_knight(), *cards.mutable_equipped_knight(), card,
                             *came.mutable_equipped_knight(), *gone.mutable_unequipped_knight_id())
                      : move(*cards.mutable_unequipped_equipment(), *cards.mutable_equipped_equipment(), card,
                             *came.mutable_equipped_equipment(), *gone.mutable_unequipped_equipment_id());
    };
    auto toBag = [&](uint32_t card) {
        return knight ? move(*cards.mutable_equipped_knight(), *cards.mutable_unequipped_knight(), card,
                             *came.mutable_unequipped_knight(), *gone.mutable_equipped_knight_id())
                      : move(*cards.mutable_equipped_equipment(), *cards.mutable_unequipped_equipment(), card,
                             *came.mutable_unequipped_equipment(), *gone.mutable_equipped_equipment_id());
    };
    if (equip) {
        if (!toLineup(id)) return false;
        if (place.id != 0) toBag(place.id);
        (slot.*place.set)(id);
    } else {
        if (knight || place.id != id || !toBag(id)) return false;
        (slot.*place.clear)();
    }
    world.reply(gone, replies);
    world.reply(came, replies);
    return true;
}

template <class Request, class Answer>
void answerPlaceChange(World& world, const World::Message& message, Replies& replies, bool equip) {
    const auto& request = static_cast<const Request&>(message);
    out_base::Slot* slot = findSlot(world, request.slot());
    // Equipment goes only to a slot that has a knight.
    const bool fits = slot && request.type() <= kBookPlace && (request.type() == kKnightPlace || slot->knight_id());
    const bool done = fits && changePlace(world, request.id(), request.type(), *slot, equip, replies);
    Answer answer;
    answer.set_ret(done ? brel::RET_OK : brel::RET_ERROR);
    answer.set_id(request.id());
    answer.set_type(request.type());
    answer.set_slot(request.slot());
    world.reply(answer, replies);
}

void equipCard(World& world, const World::Message& message, Replies& replies) {
    answerPlaceChange<brel::C2S_EquipCard, brel::S2C_EquipCard>(world, message, replies, true);
}

void unequipCard(World& world, const World::Message& message, Replies& replies) {
    answerPlaceChange<brel::C2S_UnequipCard, brel::S2C_UnequipCard>(world, message, replies, false);
}

// The card of that id in one of the lists, or null; `which` tells the list (0 or 1).
template <class Card>
Card* findCard(Cards<Card>& first, Cards<Card>& second, uint32_t id, int& which) {
    for (Card& card : first)
        if (card.id() == id) return which = 0, &card;
    for (Card& card : second)
        if (card.id() == id) return which = 1, &card;
    return nullptr;
}

const uint32_t kBookType = 4;

// The money a strengthening costs: the materials' sacrifice costs, raised for a target of four or
// five stars that is not a book, as the strengthen page works it out before it asks.
uint32_t strengthenCost(const std::string& table, uint32_t targetInfo, const std::vector<uint32_t>& materialInfos) {
    uint32_t cost = 0;
    for (uint32_t info : materialInfos)
        if (const TableRow* row = tableRow(table, info)) cost += number(*row, "sacrifice_cost");
    const TableRow* target = tableRow(table, targetInfo);
    if (!target || number(*target, "type") == kBookType) return cost;
    if (number(*target, "star") == 5) return uint32_t(float(cost) * 3.0f);
    if (number(*target, "star") == 4) return uint32_t(float(cost) * 1700.0f / 1000.0f);
    return cost;
}

// Takes the price from the role's money, the money at risk first; false, taking nothing, when the
// role has less.
bool spendMoney(out_base::Role& role, uint32_t price) {
    if (uint64_t(role.unsafe_money()) + role.safe_money() < price) return false;
    const uint32_t unsafe = std::min(role.unsafe_money(), price);
    role.set_unsafe_money(role.unsafe_money() - unsafe);
    role.set_safe_money(role.safe_money() - (price - unsafe));
    return true;
}

// One kind of card the player strengthens: its lists, where the answer tells its changes, and its
// configuration table.
template <class Card>
struct StrengthenKind {
    Cards<Card>& equipped;
    Cards<Card>& bag;
    google::protobuf::RepeatedField<uint32_t>& removed;
    Card* (*setOf)(brel::S2C_SetCard&, int);
    uint32_t (*infoOf)(const Card&);
    const char* table;
};

// The experience a card needs at that level of its table row to reach the next one.
uint32_t levelUpExp(const TableRow& row, uint32_t level) {
    return number(row, "init_exp") + number(row, "exp_growth") * (std::max(level, 1u) - 1);
}

// What a card gives as material: the experience it gathered over its levels and toward the next,
// plus what its kind gives when sacrificed.
template <class Card>
uint32_t materialExp(const StrengthenKind<Card>& kind, const Card& material) {
    const TableRow* row = tableRow(kind.table, kind.infoOf(material));
    if (!row) return 0;
    uint32_t gathered = material.exp();
    for (uint32_t level = 1; level < material.level(); ++level) gathered += levelUpExp(*row, level);
    return gathered + number(*row, "sacrifice_exp");
}

// The experience the selection gives: between 60 and 70 per cent of the materials' experience, the
// range the strengthen page shows before it asks, here the middle of it.
uint32_t strengthenGain(uint32_t selected) {
    const uint32_t least = uint32_t(double(selected) * 0.6);
    const uint32_t most = uint32_t(double(selected) * 0.7);
    return (least + most) / 2;
}

// The target gathers the experience: a level each time it reaches its level's need, what is left
// over toward the next; at its table's maximum level it gathers no more.
template <class Card>
void gainCardExp(const StrengthenKind<Card>& kind, Card& target, uint32_t gain) {
    const TableRow* row = tableRow(kind.table, kind.infoOf(target));
    if (!row) return;
    const uint32_t top = number(*row, "max_level");
    uint32_t level = target.level();
    uint64_t exp = uint64_t(target.exp()) + gain;
    while (level < top && exp >= levelUpExp(*row, level)) exp -= levelUpExp(*row, level++);
    target.set_level(level);
    target.set_exp(level < top ? uint32_t(exp) : 0);
}

// The demo world's rule: the target gains the experience the materials give; the materials leave
// the bag and the role pays their cost in money. Answers the result.
template <class Card>
uint32_t strengthen(const StrengthenKind<Card>& kind, const brel::C2S_StrengthenCard& request, out_base::Role& role,
                    brel::S2C_SetCard& changed, brel::S2C_StrengthenCard& answer) {
    int which = 0;
    Card* target = findCard(kind.equipped, kind.bag, request.target_card_id(), which);
    if (!target || request.source_card_id_size() == 0) return brel::RET_ERROR;
    std::vector<Card> materials;
    std::vector<uint32_t> infos;
    for (uint32_t id : request.source_card_id()) {
        Card material;
        if (id == target->id() || !take(kind.bag, id, material)) {
            for (const Card& back : materials) *kind.bag.Add() = back;
            return brel::RET_ERROR;
        }
        materials.push_back(material);
        infos.push_back(kind.infoOf(material));
    }
    target = findCard(kind.equipped, kind.bag, request.target_card_id(), which);
    if (!spendMoney(role, strengthenCost(kind.table, kind.infoOf(*target), infos))) {
        for (const Card& back : materials) *kind.bag.Add() = back;
        return brel::RET_MONEY_IS_NOT_ENOUGH;
    }
    uint32_t selected = 0;
    for (const Card& material : materials) selected += materialExp(kind, material);
    gainCardExp(kind, *target, strengthenGain(selected));
    for (const Card& material : materials) {
        kind.removed.Add(material.id());
        answer.add_source_card_info_id(kind.infoOf(material));
    }
    *kind.setOf(changed, which) = *target;
    return brel::RET_OK;
}

void strengthenCard(World& world, const World::Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_StrengthenCard&>(message);
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    brel::S2C_DelCard gone;
    brel::S2C_SetCard changed;
    brel::S2C_StrengthenCard answer;
    answer.set_target_card_id(request.target_card_id());
    answer.set_target_card_type(request.target_card_type());
    const uint32_t result =
        request.target_card_type() == kKnightPlace
            ? strengthen<out_base::Knight>(
                  {*cards.mutable_equipped_knight(), *cards.mutable_unequipped_knight(),
                   *gone.mutable_unequipped_knight_id(),
                   [](brel::S2C_SetCard& set, int which) {
                       return which == 0 ? set.mutable_equipped_knight() : set.mutable_unequipped_knight();
                   },
                   [](const out_base::Knight& card) { return card.knight_info_id(); }, "knight_info.xml"},
                  request, role, changed, answer)
            : strengthen<out_base::Equipment>(
                  {*cards.mutable_equipped_equipment(), *cards.mutable_unequipped_equipment(),
                   *gone.mutable_unequipped_equipment_id(),
                   [](brel::S2C_SetCard& set, int which) {
                       return which == 0 ? set.mutable_equipped_equipment() : set.mutable_unequipped_equipment();
                   },
                   [](const out_base::Equipment& card) { return card.equipment_info_id(); }, "equipment_info.xml"},
                  request, role, changed, answer);
    if (result == brel::RET_OK) {
        world.reply(gone, replies);
        world.reply(changed, replies);
        world.reply("S2C_GetRole", replies);
    } else {
        answer.clear_source_card_info_id();
    }
    answer.set_ret(result);
    world.reply(answer, replies);
}

// Trading a bag card in: the card leaves the bag; the demo world hands out no fragment item.
void exchangeFragment(World& world, const World::Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ExchangeFragment&>(message);
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    brel::S2C_DelCard gone;
    bool done = false;
    if (request.type() == kKnightPlace) {
        out_base::Knight knight;
        done = take(*cards.mutable_unequipped_knight(), request.id(), knight);
        if (done) gone.add_unequipped_knight_id(request.id());
    } else {
        out_base::Equipment equipment;
        done = take(*cards.mutable_unequipped_equipment(), request.id(), equipment);
        if (done) gone.add_unequipped_equipment_id(request.id());
    }
    if (done) world.reply(gone, replies);
    brel::S2C_ExchangeFragment answer;
    answer.set_ret(done ? brel::RET_OK : brel::RET_ERROR);
    answer.set_id(request.id());
    answer.set_item_id(0);
    answer.set_type(request.type());
    world.reply(answer, replies);
}

// What the card tables say of a reincarnation: the maximum level, the next form (0 for none) and
// the items it costs.
struct Reincarnation {
    uint32_t maxLevel = 0;
    uint32_t nextForm = 0;
    uint32_t items = 0;
};

bool readReincarnation(const char* table, const char* nextField, const char* itemField, uint32_t infoId,
                       Reincarnation& found) {
    tinyxml2::XMLDocument document;
    const std::string file = SourceDirectories::tables() + "/" + table;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return false;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row")) {
        if (row->UnsignedAttribute("id") != infoId) continue;
        found = {row->UnsignedAttribute("max_level"), row->UnsignedAttribute(nextField),
                 row->UnsignedAttribute(itemField)};
        return true;
    }
    return false;
}

// Takes `count` of the item stack of that id; false (and nothing taken) when it holds fewer.
bool takeItems(World& world, uint32_t itemId, uint32_t count, uint32_t& infoId, Replies& replies) {
    auto* items = world.state<brel::S2C_GetItem>().mutable_item();
    for (int i = 0; i < items->size(); ++i) {
        out_base::Item& item = *items->Mutable(i);
        if (item.id() != itemId) continue;
        if (item.stack_size() < count) return false;
        infoId = item.item_info_id();
        if (item.stack_size() > count) {
            item.set_stack_size(item.stack_size() - count);
            brel::S2C_SetItem changed;
            *changed.mutable_item() = item;
            world.reply(changed, replies);
        } else {
            items->DeleteSubrange(i, 1);
            brel::S2C_DelItem removed;
            removed.add_item_id(itemId);
            world.reply(removed, replies);
        }
        return true;
    }
    return false;
}

template <class Card>
struct CardKind {
    Cards<Card>* equipped;
    Cards<Card>* bag;
    uint32_t (Card::*infoId)() const;
    void (Card::*setInfoId)(uint32_t);
    google::protobuf::RepeatedField<uint32_t>* (brel::S2C_DelCard::*removedFromBag)();
    Card* (brel::S2C_SetCard::*changedIn[2])();
    const char* table;
    const char* nextField;
    const char* itemField;
};

// The demo world's rule: a card at its maximum level turns into its next form at level 1 (its own
// form again where the table names none), paid with the given copies from the bag or with the
// item stack, which gives as many items as the table asks (at least one).
template <class Card, class Request, class Answer>
void reincarnateCard(World& world, const CardKind<Card>& kind, const Request& request, Replies& replies) {
    Answer answer;
    answer.set_target_card_id(request.target_card_id());
    answer.set_ret(brel::RET_ERROR);
    int which = 0;
    Card* target = findCard(*kind.equipped, *kind.bag, request.target_card_id(), which);
    Reincarnation row;
    const bool ready = target &&
                       readReincarnation(kind.table, kind.nextField, kind.itemField, (target->*kind.infoId)(), row) &&
                       target->level() >= row.maxLevel;
    std::vector<Card> copies;
    bool paid = ready;
    for (uint32_t id : request.source_card_id()) {
        Card copy;
        if (!paid || id == target->id() || !take(*kind.bag, id, copy) ||
            (copy.*kind.infoId)() != (target->*kind.infoId)()) {
            if (copy.id() == id) copies.push_back(copy);
            paid = false;
            break;
        }
        copies.push_back(copy);
    }
    uint32_t itemInfo = 0;
    const bool byItem = request.source_item_id() != 0;
    if (paid && copies.empty())
        paid = byItem && takeItems(world, request.source_item_id(), std::max(row.items, 1u), itemInfo, replies);
    if (!paid) {
        for (const Card& copy : copies) *kind.bag->Add() = copy;
        world.reply(answer, replies);
        return;
    }
    brel::S2C_DelCard gone;
    for (const Card& copy : copies) {
        (gone.*kind.removedFromBag)()->Add(copy.id());
        answer.add_source_card_info_id((copy.*kind.infoId)());
    }
    target = findCard(*kind.equipped, *kind.bag, request.target_card_id(), which);
    answer.set_old_target_card_info_id((target->*kind.infoId)());
    if (row.nextForm != 0) (target->*kind.setInfoId)(row.nextForm);
    target->set_level(1);
    target->set_exp(0);
    brel::S2C_SetCard changed;
    *(changed.*kind.changedIn[which])() = *target;
    if (!copies.empty()) world.reply(gone, replies);
    world.reply(changed, replies);
    if (byItem && copies.empty()) answer.set_source_item_info_id(itemInfo);
    answer.set_ret(brel::RET_OK);
    world.reply(answer, replies);
}

void reincarnate(World& world, const World::Message& message, Replies& replies) {
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    const CardKind<out_base::Knight> knights{
        cards.mutable_equipped_knight(),
        cards.mutable_unequipped_knight(),
        &out_base::Knight::knight_info_id,
        &out_base::Knight::set_knight_info_id,
        &brel::S2C_DelCard::mutable_unequipped_knight_id,
        {&brel::S2C_SetCard::mutable_equipped_knight, &brel::S2C_SetCard::mutable_unequipped_knight},
        "knight_info.xml",
        "reincarnate_knight_info_id",
        "reincarnate_prop_size"};
    reincarnateCard<out_base::Knight, brel::C2S_Reincarnate, brel::S2C_Reincarnate>(
        world, knights, static_cast<const brel::C2S_Reincarnate&>(message), replies);
}

void compound(World& world, const World::Message& message, Replies& replies) {
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    const CardKind<out_base::Equipment> equipment{
        cards.mutable_equipped_equipment(),
        cards.mutable_unequipped_equipment(),
        &out_base::Equipment::equipment_info_id,
        &out_base::Equipment::set_equipment_info_id,
        &brel::S2C_DelCard::mutable_unequipped_equipment_id,
        {&brel::S2C_SetCard::mutable_equipped_equipment, &brel::S2C_SetCard::mutable_unequipped_equipment},
        "equipment_info.xml",
        "compound_equipment_info_id",
        "compound_prop_size"};
    reincarnateCard<out_base::Equipment, brel::C2S_Compound, brel::S2C_Compound>(
        world, equipment, static_cast<const brel::C2S_Compound&>(message), replies);
}

}  // namespace

void addCardRules(World& world) {
    world.addRule("C2S_EquipCard", equipCard);
    world.addRule("C2S_UnequipCard", unequipCard);
    world.addRule("C2S_StrengthenCard", strengthenCard);
    world.addRule("C2S_ExchangeFragment", exchangeFragment);
    world.addRule("C2S_Reincarnate", reincarnate);
    world.addRule("C2S_Compound", compound);
}

}  // namespace devserver

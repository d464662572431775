// Cards and line-up: equipping a bag card into a place of a line-up slot and taking equipment off,
// strengthening a card with bag cards and trading a bag card in. The world moves or consumes the
// cards, tells the client the changes, then answers the request.
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <google/protobuf/repeated_field.h>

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

// The demo world's rule: every material raises the target one level; the materials leave the bag.
template <class Card>
bool strengthen(Cards<Card>& equipped, Cards<Card>& bag, const brel::C2S_StrengthenCard& request,
                google::protobuf::RepeatedField<uint32_t>& removed, Card* (*setOf)(brel::S2C_SetCard&, int),
                brel::S2C_SetCard& changed, brel::S2C_StrengthenCard& answer, uint32_t (*infoOf)(const Card&)) {
    int which = 0;
    Card* target = findCard(equipped, bag, request.target_card_id(), which);
    if (!target || request.source_card_id_size() == 0) return false;
    std::vector<Card> materials;
    for (uint32_t id : request.source_card_id()) {
        Card material;
        if (id == target->id() || !take(bag, id, material)) {
            for (const Card& back : materials) *bag.Add() = back;
            return false;
        }
        materials.push_back(material);
    }
    target = findCard(equipped, bag, request.target_card_id(), which);
    target->set_level(target->level() + static_cast<uint32_t>(materials.size()));
    target->set_exp(0);
    for (const Card& material : materials) {
        removed.Add(material.id());
        answer.add_source_card_info_id(infoOf(material));
    }
    *setOf(changed, which) = *target;
    return true;
}

void strengthenCard(World& world, const World::Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_StrengthenCard&>(message);
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    brel::S2C_DelCard gone;
    brel::S2C_SetCard changed;
    brel::S2C_StrengthenCard answer;
    answer.set_target_card_id(request.target_card_id());
    answer.set_target_card_type(request.target_card_type());
    const bool done =
        request.target_card_type() == kKnightPlace
            ? strengthen<out_base::Knight>(
                  *cards.mutable_equipped_knight(), *cards.mutable_unequipped_knight(), request,
                  *gone.mutable_unequipped_knight_id(),
                  [](brel::S2C_SetCard& set, int which) {
                      return which == 0 ? set.mutable_equipped_knight() : set.mutable_unequipped_knight();
                  },
                  changed, answer, [](const out_base::Knight& card) { return card.knight_info_id(); })
            : strengthen<out_base::Equipment>(
                  *cards.mutable_equipped_equipment(), *cards.mutable_unequipped_equipment(), request,
                  *gone.mutable_unequipped_equipment_id(),
                  [](brel::S2C_SetCard& set, int which) {
                      return which == 0 ? set.mutable_equipped_equipment() : set.mutable_unequipped_equipment();
                  },
                  changed, answer, [](const out_base::Equipment& card) { return card.equipment_info_id(); });
    if (done) {
        world.reply(gone, replies);
        world.reply(changed, replies);
    } else {
        answer.clear_source_card_info_id();
    }
    answer.set_ret(done ? brel::RET_OK : brel::RET_ERROR);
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

}  // namespace

void addCardRules(World& world) {
    world.addRule("C2S_EquipCard", equipCard);
    world.addRule("C2S_UnequipCard", unequipCard);
    world.addRule("C2S_StrengthenCard", strengthenCard);
    world.addRule("C2S_ExchangeFragment", exchangeFragment);
}

}  // namespace devserver

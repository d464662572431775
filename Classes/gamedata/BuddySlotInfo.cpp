#include "BuddySlotInfo.h"

#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "out_base.pb.h"

namespace {

void fill(EquipmentInfo*& card, bool present, const out_base::Equipment& message) {
    if (!present) return;
    if (!card) card = new EquipmentInfo();
    card->initWithMessage(message);
}

void drop(CardInfo* card) {
    if (card) card->release();
}

}  // namespace

BuddySlotInfo::~BuddySlotInfo() {
    drop(knight);
    drop(weapon);
    drop(armor);
    drop(horse);
    drop(book);
}

void BuddySlotInfo::initWithMessage(const out_base::FriendSlot& message) {
    slot = int(message.slot());
    if (message.has_knight()) {
        if (!knight) knight = new KnightInfo();
        knight->initWithMessage(message.knight());
    }
    fill(weapon, message.has_weapon(), message.weapon());
    fill(armor, message.has_armor(), message.armor());
    fill(horse, message.has_horse(), message.horse());
    fill(book, message.has_book(), message.book());
}

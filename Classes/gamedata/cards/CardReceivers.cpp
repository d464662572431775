#include "CardReceivers.h"

#include <string>

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "ILineupBonuses.h"
#include "KnightInfo.h"
#include "LocalSetting.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "CardSenders.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace {

const unsigned kFragmentExchangeText = 31007;

const int kEmptyPlace = -1;

void refreshLineupBonuses() {
    if (ILineupBonuses* bonuses = GameServices::lineupBonuses()) bonuses->refresh();
}

GameHandler::Instance* handler() { return GameHandler::getInstance(); }

engine::CCString* decimal(unsigned value) { return engine::CCString::createWithFormat("%u", value); }

// Adds (or sets) the cards of a card list; true when an equipped card was taken in.
template <class Message, class Change>
bool applyCardList(const Message& message, Change change) {
    bool equipped = false;
    for (const auto& knight : message.equipped_knight()) equipped = change(knight, 1) || equipped;
    for (const auto& knight : message.unequipped_knight()) change(knight, 0);
    for (const auto& equipment : message.equipped_equipment()) equipped = change(equipment, 1) || equipped;
    for (const auto& equipment : message.unequipped_equipment()) change(equipment, 0);
    return equipped;
}

struct AddCard {
    int operator()(const out_base::Knight& knight, int equipped) const {
        return DataManager::getInstance()->addKnight(knight, equipped);
    }
    int operator()(const out_base::Equipment& equipment, int equipped) const {
        return DataManager::getInstance()->addEquipment(equipment, equipped);
    }
};

// The results of reincarnating and compounding carry the same fields.
template <class Message>
engine::CCDictionary* transformResult(const Message& message) {
    engine::CCDictionary* result = engine::CCDictionary::create();
    Payloads::putInteger(result, "target_card_id", int(message.target_card_id()));
    engine::CCArray* sources = engine::CCArray::create();
    for (uint32_t id : message.source_card_info_id()) sources->addObject(engine::CCInteger::create(int(id)));
    result->setObject(sources, "source_card_info_id");
    if (message.has_source_item_info_id())
        Payloads::putInteger(result, "source_item_info_id", int(message.source_item_info_id()));
    if (message.has_old_target_card_info_id())
        Payloads::putInteger(result, "old_target_card_info_id", int(message.old_target_card_info_id()));
    return result;
}

// The place of a card type in a slot; null for a type no slot has.
int* placeOf(SlotInfo& slot, uint32_t type) {
    switch (type) {
        case 0:
            return &slot.knight_id;
        case 1:
            return &slot.weapon_id;
        case 2:
            return &slot.armor_id;
        case 3:
            return &slot.horse_id;
        case 4:
            return &slot.book_id;
        default:
            return nullptr;
    }
}

// Puts a card into its slot place (or empties the place) and describes the change.
template <class Message>
void applySlotChange(const char* body, int length, bool equip) {
    Message message;
    if (!GameHandler::parse(body, length, message)) return;
    engine::CCDictionary* change = engine::CCDictionary::create();
    if (GameHandler::succeeded(int(message.ret()))) {
        if (SlotInfo* slot = SlotInfoList::getSlotByNumber(message.slot())) {
            int pastId = 0;
            if (int* place = placeOf(*slot, message.type())) {
                pastId = *place;
                *place = equip ? int(message.id()) : kEmptyPlace;
            }
            Payloads::putInteger(change, "slot_id", int(message.slot()));
            Payloads::putInteger(change, "type", int(message.type()));
            Payloads::putInteger(change, "past_id", pastId);
        }
        refreshLineupBonuses();
    }
    engine::CCInteger* result = engine::CCInteger::create(int(message.ret()));
    if (equip)
        Payloads::post<kCardEquipped>(result, change, true, handler());
    else
        Payloads::post<kCardUnequipped>(result, change, true, handler());
}

}  // namespace

namespace GameHandler {

void recvGetCard(const char* body, int length) {
    brel::S2C_GetCard message;
    if (!parse(body, length, message)) return;
    DataManager::getInstance()->clearCards();
    applyCardList(message, AddCard());
}

void recvSetCard(const char* body, int length) {
    brel::S2C_SetCard message;
    if (!parse(body, length, message)) return;
    DataManager* cards = DataManager::getInstance();
    if (message.has_equipped_knight()) cards->setKnight(message.equipped_knight(), 1);
    if (message.has_unequipped_knight()) cards->setKnight(message.unequipped_knight(), 0);
    if (message.has_equipped_equipment()) cards->setEquipment(message.equipped_equipment(), 1);
    if (message.has_unequipped_equipment()) cards->setEquipment(message.unequipped_equipment(), 0);
    if (message.has_equipped_knight() || message.has_equipped_equipment()) refreshLineupBonuses();
}

void recvAddCard(const char* body, int length) {
    brel::S2C_AddCard message;
    if (!parse(body, length, message)) return;
    if (applyCardList(message, AddCard())) refreshLineupBonuses();
}

void recvDelCard(const char* body, int length) {
    brel::S2C_DelCard message;
    if (!parse(body, length, message)) return;
    DataManager* cards = DataManager::getInstance();
    bool equipped = false;
    for (uint32_t id : message.equipped_knight_id()) equipped = cards->removeKnight(id, 1) || equipped;
    for (uint32_t id : message.unequipped_knight_id()) cards->removeKnight(id, 0);
    for (uint32_t id : message.equipped_equipment_id()) equipped = cards->removeEquipment(id, 1) || equipped;
    for (uint32_t id : message.unequipped_equipment_id()) cards->removeEquipment(id, 0);
    if (equipped) refreshLineupBonuses();
}

void recvGetSlotList(const char* body, int length) {
    brel::S2C_GetSlotList message;
    if (!parse(body, length, message)) return;
    SlotInfoList::clear();
    for (const auto& slot : message.slot()) SlotInfoList::addSlot(slot);
    refreshLineupBonuses();
    SlotInfo* first = SlotInfoList::getSlotAt(0);
    if (first && DataManager::getInstance()->getRoleInfo().is_picked &&
        LocalSetting::getInteger(LocalSetting::kPickCardId) == 0)
        LocalSetting::setInteger(LocalSetting::kPickCardId, first->knight_id);
    Payloads::post<kSlotsListed>(nullptr, nullptr, false, handler());
}

void recvStrengthenCard(const char* body, int length) {
    brel::S2C_StrengthenCard message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* result = engine::CCDictionary::create();
    if (succeeded(int(message.ret()))) {
        result->setObject(decimal(message.target_card_id()), "target_card_id");
        result->setObject(decimal(message.target_card_type()), "target_card_type");
        engine::CCArray* sources = engine::CCArray::create();
        for (uint32_t id : message.source_card_info_id()) sources->addObject(decimal(id));
        result->setObject(sources, "source_card_info_id");
    }
    Payloads::post<kCardStrengthened>(decimal(message.ret()), result, true, handler());
}

void recvReincarnate(const char* body, int length) {
    brel::S2C_Reincarnate message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* result =
        succeeded(int(message.ret())) ? transformResult(message) : engine::CCDictionary::create();
    Payloads::post<kReincarnated>(engine::CCInteger::create(int(message.ret())), result, true, handler());
}

void recvCompound(const char* body, int length) {
    brel::S2C_Compound message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* result = succeeded(int(message.ret())) ? transformResult(message) : nullptr;
    Payloads::post<kCardsCompounded>(engine::CCInteger::create(int(message.ret())), result, true, handler());
}

void recvEquipCard(const char* body, int length) { applySlotChange<brel::S2C_EquipCard>(body, length, true); }

void recvUnequipCard(const char* body, int length) { applySlotChange<brel::S2C_UnequipCard>(body, length, false); }

// The pick list reply has no fields: there is nothing to apply.
void recvGetPickList(const char*, int) {}

void recvPick(const char* body, int length) {
    brel::S2C_Pick message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    const uint32_t slot = message.has_slot() ? message.slot() + 1 : 1;
    if (KnightInfo* knight = DataManager::getInstance()->findUnequippedKnightById(message.knight_id())) {
        LocalSetting::setInteger(LocalSetting::kPickCardId, int(message.knight_id()));
        CardSenders::sendEquipCard(knight->id, knight->cfg ? uint32_t(knight->cfg->card_type) : 0, slot);
    }
    Payloads::post<kHeroPicked>(engine::CCInteger::create(int(message.knight_id())));
}

void recvExchangeFragment(const char* body, int length) {
    brel::S2C_ExchangeFragment message;
    if (!parse(body, length, message)) return;
    DataManager::Item item =
        succeeded(int(message.ret())) ? DataManager::getInstance()->findItemById(message.item_id()) : nullptr;
    if (item && item->cfg) {
        const ExchangeCardCfg* exchange = ConfigDataManager::getInstance()->getExchangeCardCfg(item->cfg->value);
        const std::string count = std::to_string(item->stack_size);
        const std::string worth = std::to_string(exchange ? exchange->value_2 : 0);
        GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(
            kFragmentExchangeText, {item->cfg->name.c_str(), count.c_str(), worth.c_str()}));
    }
    Payloads::post<kFragmentsExchanged>(engine::CCInteger::create(int(message.ret())));
}

void recvExchangeCard(const char* body, int length) {
    brel::S2C_ExchangeCard message;
    if (!parse(body, length, message)) return;
    const bool done = succeeded(int(message.ret()));
    engine::CCDictionary* card = done && message.has_card() ? Payloads::cardDictionary(message.card()) : nullptr;
    Payloads::post<kCardExchanged>(engine::CCInteger::create(int(message.ret())), card);
}

}  // namespace GameHandler

void registerCardReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetCard, &recvGetCard},
        {brel::ID_S2C_GetSlotList, &recvGetSlotList},
        {brel::ID_S2C_SetCard, &recvSetCard},
        {brel::ID_S2C_AddCard, &recvAddCard},
        {brel::ID_S2C_DelCard, &recvDelCard},
        {brel::ID_S2C_StrengthenCard, &recvStrengthenCard},
        {brel::ID_S2C_Reincarnate, &recvReincarnate},
        {brel::ID_S2C_EquipCard, &recvEquipCard},
        {brel::ID_S2C_UnequipCard, &recvUnequipCard},
        {brel::ID_S2C_GetPickList, &recvGetPickList},
        {brel::ID_S2C_Pick, &recvPick},
        {brel::ID_S2C_Compound, &recvCompound},
        {brel::ID_S2C_ExchangeFragment, &recvExchangeFragment},
        {brel::ID_S2C_ExchangeCard, &recvExchangeCard},
    });
}

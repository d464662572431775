#include "ItemReceivers.h"

#include <cstddef>

#include "DataManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LootDataManager.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "platform/CCLog.h"
#include "brel.pb.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

namespace {

const unsigned kSynthesisFailedText = 24013;
const int kBookCardType = 4;

engine::CCInteger* integer(uint32_t value) { return engine::CCInteger::create(int(value)); }

// The items as they stand now.
void postItems() {
    HeldItems held = DataManager::getInstance()->heldItems();
    Payloads::post<kItemsChanged>(nullptr, nullptr, false, &held);
}

// Posts the reply's result, with what it bought or used after a success (and the data given).
template <int Id, class Message, class Detail, class Data = std::nullptr_t>
void postPurchase(const char* body, int length, Detail detail, Data data = nullptr) {
    Message message;
    if (!GameHandler::parse(body, length, message)) return;
    engine::CCLogInfo("the game server answered %s: result %d", Message::descriptor()->name().c_str(),
                      int(message.ret()));
    if (!GameHandler::succeeded(int(message.ret()))) {
        Payloads::post<Id>(integer(message.ret()), nullptr, false, data);
        return;
    }
    Payloads::post<Id>(integer(message.ret()), detail(message), false, data);
}

}  // namespace

namespace GameHandler {

void recvGetItem(const char* body, int length) {
    brel::S2C_GetItem message;
    if (!parse(body, length, message)) return;
    DataManager* items = DataManager::getInstance();
    items->clearItems();
    for (const auto& item : message.item()) items->addItem(item);
}

void recvSetItem(const char* body, int length) {
    brel::S2C_SetItem message;
    if (!parse(body, length, message)) return;
    if (message.has_item()) DataManager::getInstance()->setItem(message.item());
    postItems();
}

void recvAddItem(const char* body, int length) {
    brel::S2C_AddItem message;
    if (!parse(body, length, message)) return;
    bool all = true;
    for (const auto& item : message.item()) all = DataManager::getInstance()->addItem(item) && all;
    if (all) postItems();
}

void recvDelItem(const char* body, int length) {
    brel::S2C_DelItem message;
    if (!parse(body, length, message)) return;
    bool all = true;
    for (uint32_t id : message.item_id()) all = DataManager::getInstance()->removeItem(id) && all;
    if (all) postItems();
}

void recvPurchaseSaleItem(const char* body, int length) {
    postPurchase<kSaleItemPurchased, brel::S2C_PurchaseSaleItem>(body, length, [](const auto& message) {
        engine::CCDictionary* purchase = engine::CCDictionary::create();
        Payloads::putInteger(purchase, "sale_item_info_id", int(message.sale_item_info_id()));
        if (message.has_card()) purchase->setObject(Payloads::cardDictionary(message.card()), "card");
        if (message.has_item_id()) Payloads::putInteger(purchase, "item_id", int(message.item_id()));
        return purchase;
    });
}

void recvPurchaseItem(const char* body, int length) {
    postPurchase<kItemPurchased, brel::S2C_PurchaseItem>(
        body, length, [](const auto& message) { return integer(message.item_info_id()); });
}

// The use's post carries the items as they stand.
void recvUseItem(const char* body, int length) {
    HeldItems held = DataManager::getInstance()->heldItems();
    postPurchase<kItemUsed, brel::S2C_UseItem>(
        body, length, [](const auto& message) { return integer(message.item_info_id()); }, &held);
}

void recvStartSynthesis(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_StartSynthesis message;
    if (!parse(body, length, message)) return;
    if (message.ret() != 0) {
        GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(kSynthesisFailedText));
        return;
    }
    Payloads::post<kSynthesisStarted>(integer(message.equipment_info_id()));
}

void recvEndSynthesis(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_EndSynthesis message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    Payloads::post<kSynthesisAward>(Payloads::awardDictionary(kBookCardType, int(message.equipment_id()), 0));
    LootDataManager::getInstance()->removeSynthesis(message.id());
    Payloads::post<kSynthesisEnded>(integer(message.id()));
}

void recvGetSynthesis(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_GetSynthesis message;
    if (!parse(body, length, message) || message.synthesis_size() == 0) return;
    LootDataManager* syntheses = LootDataManager::getInstance();
    syntheses->setSyntheses(message);
    Payloads::post<kSynthesesChanged>(nullptr, nullptr, false, syntheses);
}

void recvBuyDailyGift(const char* body, int length) {
    brel::S2C_BuyDailyGift message;
    if (!parse(body, length, message)) return;
    succeeded(int(message.ret()));
    Payloads::post<kDailyGiftBought>(integer(message.ret()));
}

}  // namespace GameHandler

void registerItemReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetItem, &recvGetItem},
        {brel::ID_S2C_SetItem, &recvSetItem},
        {brel::ID_S2C_AddItem, &recvAddItem},
        {brel::ID_S2C_DelItem, &recvDelItem},
        {brel::ID_S2C_PurchaseSaleItem, &recvPurchaseSaleItem},
        {brel::ID_S2C_PurchaseItem, &recvPurchaseItem},
        {brel::ID_S2C_UseItem, &recvUseItem},
        {brel::ID_S2C_StartSynthesis, &recvStartSynthesis},
        {brel::ID_S2C_EndSynthesis, &recvEndSynthesis},
        {brel::ID_S2C_GetSynthesis, &recvGetSynthesis},
        {brel::ID_S2C_BuyDailyGift, &recvBuyDailyGift},
    });
}

#include "VipReceivers.h"

#include "ActivityReceivers.h"
#include "DataManager.h"
#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "VipModel.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

namespace {

const uint32_t kVipShopSaleFlag = 999002;

template <class Units>
engine::CCArray* unitsOf(const Units& units) {
    engine::CCArray* list = engine::CCArray::create();
    for (const auto& unit : units) {
        engine::CCDictionary* entry = engine::CCDictionary::create();
        Payloads::putInteger(entry, "id", int(unit.id()));
        Payloads::putInteger(entry, "size", int(unit.size()));
        list->addObject(entry);
    }
    return list;
}

// {"knights", "equipments", "items"} always, "gold" and "money" when not 0.
template <class Box>
engine::CCDictionary* boxOf(const Box& message) {
    engine::CCDictionary* box = engine::CCDictionary::create();
    box->setObject(unitsOf(message.knights()), "knights");
    box->setObject(unitsOf(message.equipments()), "equipments");
    box->setObject(unitsOf(message.items()), "items");
    if (message.gold() != 0) Payloads::putInteger(box, "gold", int(message.gold()));
    if (message.money() != 0) Payloads::putInteger(box, "money", int(message.money()));
    return box;
}

template <int Id, class Box>
void receiveBox(const char* body, int length) {
    Box message;
    if (!GameHandler::parse(body, length, message)) return;
    engine::CCDictionary* box = GameHandler::succeeded(int(message.ret())) ? boxOf(message) : nullptr;
    Payloads::post<Id>(engine::CCInteger::create(int(message.ret())), box);
}

}  // namespace

namespace GameHandler {

void recvBuyVipBox(const char* body, int length) { receiveBox<kVipBoxBought, brel::S2C_BuyVipBox>(body, length); }

void recvGetVipDailyBox(const char* body, int length) {
    receiveBox<kVipDailyBoxTaken, brel::S2C_GetVipDailyBox>(body, length);
}

void recvVipStatus(const char* body, int length) {
    brel::S2C_VipStatus message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    VipModel::getInstance()->updateVipStatus(message);
}

}  // namespace GameHandler

void registerVipReceivers(MessageDispatcher& dispatcher) {
    GameHandler::setActivityWindowSetter(
        kVipShopSaleFlag, [](uint64_t start, uint64_t end) { VipModel::getInstance()->setShopTime(start, end); });
    DataManager::setItemUseBonus(
        [](const GameItemCfg* item) { return VipModel::getInstance()->getItemExtraUseCount(item); });
    dispatcher.registerReceivers({
        {brel::ID_S2C_BuyVipBox, &GameHandler::recvBuyVipBox},
        {brel::ID_S2C_GetVipDailyBox, &GameHandler::recvGetVipDailyBox},
        {brel::ID_S2C_VipStatus, &GameHandler::recvVipStatus},
    });
}

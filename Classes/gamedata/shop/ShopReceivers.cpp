#include "ShopReceivers.h"

#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "OrdersData.h"
#include "ShopRebateModule.h"
#include "brel.pb.h"

namespace GameHandler {

void recvGetShopOnsale(const char* body, int length) {
    brel::S2C_GetShopOnsale message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    ShopRebateModule::getInstance()->initWithMessage(message);
}

void recvGetOrders(const char* body, int length) {
    brel::S2C_GetOrders message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    OrdersData::getInstance()->initWithMessage(message);
}

}  // namespace GameHandler

void registerShopReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetShopOnsale, &recvGetShopOnsale},
        {brel::ID_S2C_GetOrders, &recvGetOrders},
    });
}

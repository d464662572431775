#include "TurnTableReceivers.h"

#include "ActivityReceivers.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "HappyTableManager.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"

namespace {

const uint32_t kTableWindowFlag = 999001;

}  // namespace

namespace GameHandler {

// A failure is shown, and whatever the reply carries is applied all the same. No request for the
// table's state shows the loading page, and the start-up's answer may come while a step of another
// page waits under it: the reply leaves the loading page to whoever showed it.
void recvGetTurnTableInfo(const char* body, int length) {
    brel::S2C_GetTurnTableInfo message;
    if (!parse(body, length, message)) return;
    succeeded(int(message.ret()));
    HappyTableManager::getInstance()->setTableInfo(message);
    Payloads::post<kRotaryTableChanged>();
}

void recvRefreshTurnTableInfo(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_RefreshTurnTableInfo message;
    if (!parse(body, length, message)) return;
    succeeded(int(message.ret()));
    HappyTableManager::getInstance()->refreshTableInfo(message);
    Payloads::post<kRotaryTableChanged>();
}

void recvDrawTurnTableInfo(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_DrawTurnTableInfo message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    HappyTableManager* table = HappyTableManager::getInstance();
    table->setDrawResult(message);
    table->setPoint(message.point());
    table->setScore(message.score());
    Payloads::post<kRotaryTableDrawn>(nullptr, nullptr, false, table);
}

}  // namespace GameHandler

void registerTurnTableReceivers(MessageDispatcher& dispatcher) {
    GameHandler::setActivityWindowSetter(kTableWindowFlag, [](uint64_t start, uint64_t end) {
        HappyTableManager::getInstance()->setActivityWindow(int64_t(start), int64_t(end));
    });
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetTurnTableInfo, &GameHandler::recvGetTurnTableInfo},
        {brel::ID_S2C_RefreshTurnTableInfo, &GameHandler::recvRefreshTurnTableInfo},
        {brel::ID_S2C_DrawTurnTableInfo, &GameHandler::recvDrawTurnTableInfo},
    });
}

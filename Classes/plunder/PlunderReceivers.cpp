#include "PlunderReceivers.h"

#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "PlunderData.h"
#include "brel.pb.h"

namespace GameHandler {

// The page is applied whatever the result says.
void recvGetEnemyRole(const char* body, int length) {
    brel::S2C_GetEnemyRole message;
    if (!parse(body, length, message)) return;
    PlunderData::getInstance()->updateEnemyList(message);
}

}  // namespace GameHandler

void registerPlunderReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({{brel::ID_S2C_GetEnemyRole, &GameHandler::recvGetEnemyRole}});
}

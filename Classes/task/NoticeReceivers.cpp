#include "NoticeReceivers.h"

#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NoticeDataManager.h"
#include "brel.pb.h"

namespace GameHandler {

void recvNotice(const char* body, int length) {
    brel::S2C_Notice message;
    if (!parse(body, length, message)) return;
    for (const auto& notice : message.notice()) NoticeDataManager::getInstance()->addNotice(notice);
}

}  // namespace GameHandler

void registerNoticeReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({{brel::ID_S2C_Notice, &GameHandler::recvNotice}});
}

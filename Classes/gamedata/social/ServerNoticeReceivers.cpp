#include "ServerNoticeReceivers.h"

#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "ServerNoticeInfo.h"
#include "brel.pb.h"

namespace GameHandler {

void recvServerNoticeData(const char* body, int length) {
    brel::S2C_ServerNoticeData message;
    if (!parse(body, length, message) || !message.has_msg()) return;
    const bool urgent = message.code() == brel::S2C_ServerNoticeData::CODE_HIGH_PRIORITY_MSG ||
                        message.code() == brel::S2C_ServerNoticeData::CODE_SERVER_WOULD_RESTART;
    if (!urgent && message.code() != brel::S2C_ServerNoticeData::CODE_MESSAGE) return;
    ServerNoticeInfo* banner = ServerNoticeInfo::getInstance();
    if (!banner) return;
    if (urgent)
        banner->pushFront(message.msg());
    else
        banner->pushBack(message.msg());
    if (!banner->showNext()) ServerNoticeInfo::destroyInstance();
}

}  // namespace GameHandler

void registerServerNoticeReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({{brel::ID_S2C_ServerNoticeData, &GameHandler::recvServerNoticeData}});
}

#pragma once

#include "ServerNoticeReceivers.h"
#include "brel.pb.h"

#include <string>

namespace testsupport {

// A notice the game server pushes at any time, as it pushes its notice of the day after the login:
// handled as the client handles what arrives, so the banner comes over whatever scene runs.
inline void pushServerNotice(const std::string& text) {
    brel::S2C_ServerNoticeData notice;
    notice.set_code(brel::S2C_ServerNoticeData::CODE_MESSAGE);
    notice.set_msg(text);
    const std::string body = notice.SerializeAsString();
    GameHandler::recvServerNoticeData(body.data(), int(body.size()));
}

}  // namespace testsupport

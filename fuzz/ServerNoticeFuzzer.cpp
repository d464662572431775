// Server notices: the input is the text of a notice the game server pushes, handed over as the game
// handler hands it (bounded and queued by the banner, laid out in its rich-text label), then
// scrolled for a few frames.
#include "FuzzSupport.h"
#include "ServerNoticeInfo.h"
#include "ServerNoticeReceivers.h"
#include "brel.pb.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::requireGLContext();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InputPool pool;
    brel::S2C_ServerNoticeData notice;
    notice.set_code(brel::S2C_ServerNoticeData::CODE_MESSAGE);
    notice.set_msg(std::string(reinterpret_cast<const char*>(data), size));
    const std::string body = notice.SerializeAsString();
    GameHandler::recvServerNoticeData(body.data(), int(body.size()));
    if (ServerNoticeInfo* banner = ServerNoticeInfo::getInstance()) {
        for (int frame = 0; frame < 4; ++frame) banner->updateScroll(1.0f / 30);
    }
    ServerNoticeInfo::destroyInstance();
    return 0;
}

#pragma once

#include <cstdint>
#include <string>

#include "CommandIds.h"

namespace google {
namespace protobuf {
class Message;
}  // namespace protobuf
}  // namespace google

// Sends every client request over one frame header, under the command id its type travels under
// (CommandIds.h): a caller fills the request and hands it to send, and a reply's type or a message
// without an id does not compile. A domain keeps a sender of its own (<Domain>Senders) only where
// a request is built from the domain's state or filled alike in several places. The session's own
// requests (keep-alive, login, role creation and selection) are members here. The four header
// words of the next frame are public: the role receivers write word 2.
class SenderWrapper {
public:
    static SenderWrapper* getInstance();

    // 16 (replaced by the frame's length), command id of the latest request, role id, 1.
    uint32_t header[4] = {16, 0, 0, 1};

    // Stores the request's command id in word 1 and hands the four words and the request to the
    // dispatcher: 1 when it took the frame, 0 when not.
    template <class Request>
    int send(const Request& request) {
        static_assert(!CommandOf<Request>::fromServer, "a server message is not sent by the client");
        return sendFrame(CommandOf<Request>::id, request);
    }

    int sendKeepAlive();
    int sendLogin(const std::string& token, bool is_normal, const std::string& sp, const std::string& version,
                  const char* mac);
    int sendCreate(const std::string& role_name, uint32_t pick_card_info_id);
    int sendSelect(uint32_t role_id);

private:
    SenderWrapper();
    int sendFrame(uint32_t commandId, const google::protobuf::Message& message);
};

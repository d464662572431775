#pragma once

#include <cstdint>
#include <string>

namespace google {
namespace protobuf {
class Message;
}  // namespace protobuf
}  // namespace google

// Sends every client request over one frame header. Each domain declares its requests beside the
// receivers of their replies (<Domain>Senders.h with its .cpp: static senders that fill a message
// and hand it to send), so a new request touches only the library that sends it. The session's own
// requests (keep-alive, login, role creation and selection) are members here. The four header
// words of the next frame are public: the role receivers write word 2.
class SenderWrapper {
public:
    static SenderWrapper* getInstance();

    // 16 (replaced by the frame's length), command id of the latest request, role id, 1.
    uint32_t header[4] = {16, 0, 0, 1};

    // Stores the command id in word 1 and hands the four words and the message to the dispatcher:
    // 1 when it took the frame, 0 when not.
    int send(uint32_t commandId, const google::protobuf::Message& message);

    int sendKeepAlive();
    int sendLogin(const std::string& token, bool is_normal, const std::string& sp, const std::string& version,
                  const char* mac);
    int sendCreate(const std::string& role_name, uint32_t pick_card_info_id);
    int sendSelect(uint32_t role_id);

private:
    SenderWrapper();
};

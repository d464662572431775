#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace google {
namespace protobuf {
class Message;
}  // namespace protobuf
}  // namespace google

// Builds and sends every client request: one sender per request message. A library declares its
// senders in its own <name>Senders.inc and defines them in <name>Senders.cpp, beside the receivers
// of their replies; the build includes every such list in the class body below, so a new request
// touches only the library that sends it. The four header words of the next frame are public: the
// role receivers write word 2.
class SenderWrapper {
public:
    static SenderWrapper* getInstance();

    // 16 (replaced by the frame's length), command id of the latest request, role id, 1.
    uint32_t header[4] = {16, 0, 0, 1};

    // Every library's senders, each list beside the receivers of the replies (<name>Senders.inc with
    // its <name>Senders.cpp), gathered by the build.
#include "SenderDeclarations.inc"

private:
    SenderWrapper();
    int send(uint32_t commandId, const google::protobuf::Message& message);
};

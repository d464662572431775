#ifndef TESTS_FRAME_BASE_NET_LENGTHSPLITTER_H
#define TESTS_FRAME_BASE_NET_LENGTHSPLITTER_H

#include "base/net/IMessageProtocolDelegate.h"

#include <arpa/inet.h>
#include <cstring>
#include <string>

// Cuts the stream at the big-endian length word that starts every frame.
class LengthSplitter : public IMessageProtocolDelegate {
public:
    void onMessage(uint32_t, const char*, int) override {}
    void onConnected(uint32_t) override {}
    void onConnectFailed(uint32_t) override {}
    void onClosed(uint32_t) override {}
    int splitFrame(uint32_t, const char* bytes, uint32_t count, uint32_t* frameLength) override {
        if (count < 5) return 0;
        uint32_t word;
        std::memcpy(&word, bytes, 4);
        *frameLength = ntohl(word);
        return 1;
    }
};

// A frame of `total` bytes: the length word, then filler derived from `tag`.
inline std::string rawFrame(uint32_t total, char tag) {
    std::string frame(total, tag);
    uint32_t word = htonl(total);
    std::memcpy(&frame[0], &word, 4);
    for (uint32_t i = 4; i < total; ++i) frame[i] = char(tag + i % 7);
    return frame;
}

#endif

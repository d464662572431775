#include "PlainXtea.h"

#include <cstring>

namespace bench {

namespace {

const uint32_t kDelta = 0x9E3779B9u;

void encipherBlock(uint32_t v[2], const uint32_t k[4]) {
    uint32_t v0 = v[0], v1 = v[1], sum = 0;
    for (int i = 0; i < 32; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
        sum += kDelta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
    }
    v[0] = v0;
    v[1] = v1;
}

void decipherBlock(uint32_t v[2], const uint32_t k[4]) {
    uint32_t v0 = v[0], v1 = v[1], sum = kDelta * 32;
    for (int i = 0; i < 32; ++i) {
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
        sum -= kDelta;
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
    }
    v[0] = v0;
    v[1] = v1;
}

uint64_t cipherOf(uint64_t block, void (*cipher)(uint32_t[2], const uint32_t[4]), const XteaKey& key) {
    uint32_t v[2];
    std::memcpy(v, &block, 8);
    cipher(v, key.words);
    std::memcpy(&block, v, 8);
    return block;
}

}  // namespace

XteaKey xteaKeyOf(const char* key) {
    XteaKey words;
    std::memcpy(words.words, key, 16);  // little-endian host
    return words;
}

void plainEncipher(const uint8_t* in, uint8_t* out, size_t blocks, const XteaKey& key) {
    uint64_t prevPlain = 0, prevCipher = 0;
    for (size_t i = 0; i < blocks; ++i) {
        uint64_t plain;
        std::memcpy(&plain, in + 8 * i, 8);
        prevCipher = cipherOf(plain ^ prevCipher, encipherBlock, key) ^ prevPlain;
        prevPlain = plain;
        std::memcpy(out + 8 * i, &prevCipher, 8);
    }
}

void plainDecipher(const uint8_t* in, uint8_t* out, size_t blocks, const XteaKey& key) {
    uint64_t prevPlain = 0, prevCipher = 0;
    for (size_t i = 0; i < blocks; ++i) {
        uint64_t cipher;
        std::memcpy(&cipher, in + 8 * i, 8);
        prevPlain = cipherOf(cipher ^ prevPlain, decipherBlock, key) ^ prevCipher;
        prevCipher = cipher;
        std::memcpy(out + 8 * i, &prevPlain, 8);
    }
}

PaddedBody paddedBody(const uint8_t* plain, size_t length) {
    const size_t filler = plain[0] & 7u;
    return {plain + 1 + filler, length - 8 - filler};
}

}  // namespace bench

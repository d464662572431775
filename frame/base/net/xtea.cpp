#include "base/net/xtea.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

const uint32_t kDelta = 0x9E3779B9u;
const int kRounds = 32;
const uint32_t kBlock = 8;

std::atomic<XteaRandomSource> g_random{&std::rand};

uint8_t randomByte() { return static_cast<uint8_t>(g_random.load()() & 0xFF); }

uint32_t loadLE(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void storeLE(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

bool validKey(const char* key) { return key && strnlen(key, 16) == 16; }

void xorBlock(uint8_t* dst, const uint8_t* a, const uint8_t* b) {
    for (uint32_t i = 0; i < kBlock; ++i) dst[i] = a[i] ^ b[i];
}

void cipherBlock(const uint8_t* in, uint8_t* out, const uint32_t k[4], int rounds) {
    uint32_t v0 = loadLE(in), v1 = loadLE(in + 4);
    if (rounds > 0) {
        uint32_t sum = 0;
        for (int i = 0; i < rounds; ++i) {
            v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
            sum += kDelta;
            v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
        }
    } else if (rounds < 0) {
        uint32_t sum = kDelta * uint32_t(-rounds);
        for (int i = 0; i < -rounds; ++i) {
            v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
            sum -= kDelta;
            v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
        }
    }
    storeLE(out, v0);
    storeLE(out + 4, v1);
}

void keyWords(const char* key, uint32_t k[4]) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(key);
    for (int i = 0; i < 4; ++i) k[i] = loadLE(p + 4 * i);
}

// Chains one plain block: out = E(plain ^ prevCipher) ^ prevPlain.
void encipherChained(const uint8_t* plain, uint8_t* prevPlain, uint8_t* out, const uint8_t* prevCipher,
                     const uint32_t k[4], int rounds) {
    uint8_t scratch[kBlock];
    xorBlock(scratch, plain, prevCipher);
    cipherBlock(scratch, out, k, rounds);
    xorBlock(out, out, prevPlain);
    std::memcpy(prevPlain, plain, kBlock);
}

}  // namespace

void xteaSetRandomSource(XteaRandomSource source) { g_random.store(source ? source : &std::rand); }

int xteaBlock(const void* in, void* out, const char* key, int rounds) {
    if (!in || !out || !validKey(key)) return 0;
    uint32_t k[4];
    keyWords(key, k);
    cipherBlock(static_cast<const uint8_t*>(in), static_cast<uint8_t*>(out), k, rounds);
    return 1;
}

uint32_t xteaEncryptCapacity(uint32_t length) { return length + 16; }

uint32_t xteaDecryptCapacity(uint32_t length) { return (length + 8) & ~7u; }

int xteaEncryptRounds(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key, int rounds) {
    if (!data || length == 0 || !validKey(key)) return 0;
    const uint32_t pad = (8 - length % 8) % 8;
    const uint32_t total = length + pad + 8;
    if (!out || capacity < total) return 0;
    std::memset(out, 0, capacity);
    uint32_t k[4];
    keyWords(key, k);

    const uint8_t* src = static_cast<const uint8_t*>(data);
    uint8_t* dst = static_cast<uint8_t*>(out);
    uint8_t plain[kBlock];
    uint8_t prevPlain[kBlock] = {0};
    const uint8_t zero[kBlock] = {0};

    plain[0] = uint8_t((randomByte() & 0xF8) | pad);
    for (uint32_t i = 1; i <= pad; ++i) plain[i] = randomByte();
    std::memcpy(plain + 1 + pad, src, 7 - pad);
    uint32_t used = 7 - pad;
    encipherChained(plain, prevPlain, dst, zero, k, rounds);

    uint32_t at = kBlock;
    while (used < length - 1) {
        encipherChained(src + used, prevPlain, dst + at, dst + at - kBlock, k, rounds);
        used += kBlock;
        at += kBlock;
    }
    std::memset(plain, 0, kBlock);
    plain[0] = src[length - 1];
    encipherChained(plain, prevPlain, dst + at, dst + at - kBlock, k, rounds);
    return int(total);
}

int xteaDecryptRounds(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key, int rounds) {
    if (!data || length == 0 || length % kBlock != 0 || length < 9 || !validKey(key)) return 0;
    uint32_t k[4];
    keyWords(key, k);
    const uint8_t* src = static_cast<const uint8_t*>(data);
    uint8_t plain[kBlock];
    cipherBlock(src, plain, k, rounds);
    const uint32_t pad = plain[0] & 7;
    if (!out) return 0;
    const uint32_t result = length - 8 - pad;
    if (result > capacity) return 0;

    uint8_t* dst = static_cast<uint8_t*>(out);
    std::memcpy(dst, plain + 1 + pad, 7 - pad);
    uint32_t written = 7 - pad;
    uint8_t scratch[kBlock];
    for (uint32_t at = kBlock; at < length; at += kBlock) {
        // B(i) = D(C(i) ^ B(i-1)) ^ C(i-1)
        xorBlock(scratch, src + at, plain);
        cipherBlock(scratch, plain, k, rounds);
        xorBlock(plain, plain, src + at - kBlock);
        if (at + kBlock < length) {
            std::memcpy(dst + written, plain, kBlock);
            written += kBlock;
        }
    }
    for (uint32_t i = 1; i < kBlock; ++i)
        if (plain[i] != 0) return 0;
    dst[written] = plain[0];
    return int(result);
}

int xteaEncrypt(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key) {
    return xteaEncryptRounds(data, length, out, capacity, key, kRounds);
}

int xteaDecrypt(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key) {
    return xteaDecryptRounds(data, length, out, capacity, key, -kRounds);
}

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

// A block as its two little-endian words. The bytes are copied whole (no
// alignment is needed) and put in little-endian order on any host, which is the
// byte order of the files and frames.
struct Block {
    uint32_t v0;
    uint32_t v1;
};

uint32_t littleEndian(uint32_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return __builtin_bswap32(v);
#else
    return v;
#endif
}

Block loadBlock(const uint8_t* p) {
    uint32_t w[2];
    std::memcpy(w, p, kBlock);
    return {littleEndian(w[0]), littleEndian(w[1])};
}

void storeBlock(uint8_t* p, Block b) {
    const uint32_t w[2] = {littleEndian(b.v0), littleEndian(b.v1)};
    std::memcpy(p, w, kBlock);
}

Block operator^(Block a, Block b) { return {a.v0 ^ b.v0, a.v1 ^ b.v1}; }

bool validKey(const char* key) { return key && strnlen(key, 16) == 16; }

Block cipherBlock(Block b, const uint32_t k[4], int rounds) {
    uint32_t v0 = b.v0, v1 = b.v1;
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
    return {v0, v1};
}

void keyWords(const char* key, uint32_t k[4]) {
    std::memcpy(k, key, 16);
    for (int i = 0; i < 4; ++i) k[i] = littleEndian(k[i]);
}

// The chaining state of the buffer form: the previous plain and cipher blocks.
struct Chain {
    Block plain = {0, 0};
    Block cipher = {0, 0};
};

// Chains one plain block: out = E(plain ^ prevCipher) ^ prevPlain.
void encipherChained(Block plain, Chain& chain, uint8_t* out, const uint32_t k[4], int rounds) {
    chain.cipher = cipherBlock(plain ^ chain.cipher, k, rounds) ^ chain.plain;
    chain.plain = plain;
    storeBlock(out, chain.cipher);
}

// Unchains one cipher block: plain = D(cipher ^ prevPlain) ^ prevCipher.
Block decipherChained(Block cipher, Chain& chain, const uint32_t k[4], int rounds) {
    chain.plain = cipherBlock(cipher ^ chain.plain, k, rounds) ^ chain.cipher;
    chain.cipher = cipher;
    return chain.plain;
}

}  // namespace

void xteaSetRandomSource(XteaRandomSource source) { g_random.store(source ? source : &std::rand); }

int xteaBlock(const void* in, void* out, const char* key, int rounds) {
    if (!in || !out || !validKey(key)) return 0;
    uint32_t k[4];
    keyWords(key, k);
    storeBlock(static_cast<uint8_t*>(out), cipherBlock(loadBlock(static_cast<const uint8_t*>(in)), k, rounds));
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
    Chain chain;

    plain[0] = uint8_t((randomByte() & 0xF8) | pad);
    for (uint32_t i = 1; i <= pad; ++i) plain[i] = randomByte();
    std::memcpy(plain + 1 + pad, src, 7 - pad);
    uint32_t used = 7 - pad;
    encipherChained(loadBlock(plain), chain, dst, k, rounds);

    uint32_t at = kBlock;
    while (used < length - 1) {
        encipherChained(loadBlock(src + used), chain, dst + at, k, rounds);
        used += kBlock;
        at += kBlock;
    }
    // The last block: the last byte, then zeros.
    encipherChained({src[length - 1], 0}, chain, dst + at, k, rounds);
    return int(total);
}

int xteaDecryptRounds(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key, int rounds) {
    if (!data || length == 0 || length % kBlock != 0 || length < 9 || !validKey(key)) return 0;
    uint32_t k[4];
    keyWords(key, k);
    const uint8_t* src = static_cast<const uint8_t*>(data);
    Chain chain;
    uint8_t first[kBlock];
    storeBlock(first, decipherChained(loadBlock(src), chain, k, rounds));
    const uint32_t pad = first[0] & 7;
    if (!out) return 0;
    const uint32_t result = length - 8 - pad;
    if (result > capacity) return 0;

    uint8_t* dst = static_cast<uint8_t*>(out);
    std::memcpy(dst, first + 1 + pad, 7 - pad);
    uint32_t written = 7 - pad;
    Block plain = chain.plain;
    for (uint32_t at = kBlock; at < length; at += kBlock) {
        plain = decipherChained(loadBlock(src + at), chain, k, rounds);
        if (at + kBlock < length) {
            storeBlock(dst + written, plain);
            written += kBlock;
        }
    }
    // The last block holds the last byte and seven zeros.
    if ((plain.v0 >> 8) != 0 || plain.v1 != 0) return 0;
    dst[written] = uint8_t(plain.v0);
    return int(result);
}

int xteaEncrypt(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key) {
    return xteaEncryptRounds(data, length, out, capacity, key, kRounds);
}

int xteaDecrypt(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key) {
    return xteaDecryptRounds(data, length, out, capacity, key, -kRounds);
}

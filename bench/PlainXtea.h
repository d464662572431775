#pragma once

#include <cstddef>
#include <cstdint>

// The plainest chained XTEA: whole 64-bit words, blocks already padded, no checks. The baselines
// of the benchmarks that decipher use it, so that none of them runs the client's own cipher.
namespace bench {

struct XteaKey {
    uint32_t words[4];
};

// The key's first 16 bytes as four little-endian words.
XteaKey xteaKeyOf(const char* key);

void plainEncipher(const uint8_t* in, uint8_t* out, size_t blocks, const XteaKey& key);
void plainDecipher(const uint8_t* in, uint8_t* out, size_t blocks, const XteaKey& key);

// Where the body lies in a deciphered padded buffer: the first byte's low three bits count the
// filler bytes after it, and seven zeros close the last block.
struct PaddedBody {
    const uint8_t* bytes;
    size_t length;
};
PaddedBody paddedBody(const uint8_t* plain, size_t length);

}  // namespace bench

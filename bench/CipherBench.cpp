// Padded chained XTEA against a straightforward chained loop over a bare block function.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Paired.h"
#include "base/net/xtea.h"

namespace {

const char* kKey = "{5E1B7A2C-3D94-4F6E-8A0B-C7D2E91F4A36}";
const uint32_t kDelta = 0x9E3779B9u;

struct Words {
    uint32_t k[4];
};

Words keyOf(const char* key) {
    Words w;
    std::memcpy(w.k, key, 16);  // little-endian host
    return w;
}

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

// The same chaining as the buffer form, on whole words, over blocks already padded.
void bareEncipher(const uint8_t* in, uint8_t* out, size_t blocks, const Words& key) {
    uint64_t prevPlain = 0, prevCipher = 0;
    for (size_t i = 0; i < blocks; ++i) {
        uint64_t plain;
        std::memcpy(&plain, in + 8 * i, 8);
        uint64_t block = plain ^ prevCipher;
        uint32_t v[2];
        std::memcpy(v, &block, 8);
        encipherBlock(v, key.k);
        std::memcpy(&block, v, 8);
        prevCipher = block ^ prevPlain;
        prevPlain = plain;
        std::memcpy(out + 8 * i, &prevCipher, 8);
    }
}

void bareDecipher(const uint8_t* in, uint8_t* out, size_t blocks, const Words& key) {
    uint64_t prevPlain = 0, prevCipher = 0;
    for (size_t i = 0; i < blocks; ++i) {
        uint64_t cipher;
        std::memcpy(&cipher, in + 8 * i, 8);
        uint64_t block = cipher ^ prevPlain;
        uint32_t v[2];
        std::memcpy(v, &block, 8);
        decipherBlock(v, key.k);
        std::memcpy(&block, v, 8);
        prevPlain = block ^ prevCipher;
        prevCipher = cipher;
        std::memcpy(out + 8 * i, &prevPlain, 8);
    }
}

std::vector<uint8_t> plainBytes(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = uint8_t(i * 131 + 7);
    return bytes;
}

void BM_CipherEncipher(benchmark::State& state) {
    const size_t length = size_t(state.range(0));
    const std::vector<uint8_t> plain = plainBytes(length);
    std::vector<uint8_t> out(xteaEncryptCapacity(uint32_t(length)));
    const Words key = keyOf(kKey);
    const size_t blocks = (length + 16) / 8;
    std::vector<uint8_t> padded(blocks * 8);
    std::memcpy(padded.data(), plain.data(), length);
    std::vector<uint8_t> bareOut(padded.size());
    bench::runPaired(
        state,
        [&] {
            benchmark::DoNotOptimize(
                xteaEncrypt(plain.data(), uint32_t(length), out.data(), uint32_t(out.size()), kKey));
        },
        [&] {
            bareEncipher(padded.data(), bareOut.data(), blocks, key);
            benchmark::DoNotOptimize(bareOut.data());
        });
    state.SetBytesProcessed(int64_t(state.iterations() * length));
}

void BM_CipherDecipher(benchmark::State& state) {
    const size_t length = size_t(state.range(0));
    const std::vector<uint8_t> plain = plainBytes(length);
    std::vector<uint8_t> cipher(xteaEncryptCapacity(uint32_t(length)));
    const int n = xteaEncrypt(plain.data(), uint32_t(length), cipher.data(), uint32_t(cipher.size()), kKey);
    std::vector<uint8_t> out(xteaDecryptCapacity(uint32_t(n)));
    const Words key = keyOf(kKey);
    std::vector<uint8_t> bareOut(static_cast<size_t>(n));
    bench::runPaired(
        state,
        [&] {
            benchmark::DoNotOptimize(xteaDecrypt(cipher.data(), uint32_t(n), out.data(), uint32_t(out.size()), kKey));
        },
        [&] {
            bareDecipher(cipher.data(), bareOut.data(), size_t(n) / 8, key);
            benchmark::DoNotOptimize(bareOut.data());
        });
    state.SetBytesProcessed(int64_t(state.iterations() * length));
}

}  // namespace

BENCHMARK(BM_CipherEncipher)->Arg(4096)->Arg(65536)->UseManualTime();
BENCHMARK(BM_CipherDecipher)->Arg(4096)->Arg(65536)->UseManualTime();

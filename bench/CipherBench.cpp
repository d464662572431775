// Padded chained XTEA against the plain chained loop over a bare block function (PlainXtea.h).
#include <cstdint>
#include <cstring>
#include <vector>

#include "Paired.h"
#include "PlainXtea.h"
#include "base/net/xtea.h"

namespace {

const char* kKey = "{5E1B7A2C-3D94-4F6E-8A0B-C7D2E91F4A36}";

std::vector<uint8_t> plainBytes(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = uint8_t(i * 131 + 7);
    return bytes;
}

void BM_CipherEncipher(benchmark::State& state) {
    const size_t length = size_t(state.range(0));
    const std::vector<uint8_t> plain = plainBytes(length);
    std::vector<uint8_t> out(xteaEncryptCapacity(uint32_t(length)));
    const bench::XteaKey key = bench::xteaKeyOf(kKey);
    const size_t blocks = (length + 16) / 8;
    std::vector<uint8_t> padded(blocks * 8);
    std::memcpy(padded.data(), plain.data(), length);
    std::vector<uint8_t> plainOut(padded.size());
    bench::runPaired(
        state,
        [&] {
            benchmark::DoNotOptimize(
                xteaEncrypt(plain.data(), uint32_t(length), out.data(), uint32_t(out.size()), kKey));
        },
        [&] {
            bench::plainEncipher(padded.data(), plainOut.data(), blocks, key);
            benchmark::DoNotOptimize(plainOut.data());
        });
    state.SetBytesProcessed(int64_t(state.iterations() * length));
}

void BM_CipherDecipher(benchmark::State& state) {
    const size_t length = size_t(state.range(0));
    const std::vector<uint8_t> plain = plainBytes(length);
    std::vector<uint8_t> cipher(xteaEncryptCapacity(uint32_t(length)));
    const int n = xteaEncrypt(plain.data(), uint32_t(length), cipher.data(), uint32_t(cipher.size()), kKey);
    std::vector<uint8_t> out(xteaDecryptCapacity(uint32_t(n)));
    const bench::XteaKey key = bench::xteaKeyOf(kKey);
    std::vector<uint8_t> plainOut(static_cast<size_t>(n));
    bench::runPaired(
        state,
        [&] {
            benchmark::DoNotOptimize(xteaDecrypt(cipher.data(), uint32_t(n), out.data(), uint32_t(out.size()), kKey));
        },
        [&] {
            bench::plainDecipher(cipher.data(), plainOut.data(), size_t(n) / 8, key);
            benchmark::DoNotOptimize(plainOut.data());
        });
    state.SetBytesProcessed(int64_t(state.iterations() * length));
}

}  // namespace

BENCHMARK(BM_CipherEncipher)->Arg(4096)->Arg(65536)->UseManualTime();
BENCHMARK(BM_CipherDecipher)->Arg(4096)->Arg(65536)->UseManualTime();

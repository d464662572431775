#include "base/net/xtea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* kKey = "{6A1F0B7C-22D4-4E9B-8C31-5F7A9D2E4B60}";
const char* kOtherKey = "{6A1F0B7C-22D4-4E9B-8C31-5F7A9D2E4B61}";  // differs after byte 16
const char* kWrongKey = "{7B2A1C8D-33E5-4F0C-9D42-6A8B0E3F5C71}";

int constantByte() { return 0xAB; }

std::string hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::vector<uint8_t> encipher(const std::string& plain, const char* key = kKey) {
    std::vector<uint8_t> out(xteaEncryptCapacity(plain.size()));
    int n = xteaEncrypt(plain.data(), plain.size(), out.data(), out.size(), key);
    out.resize(n > 0 ? n : 0);
    return out;
}

class XteaTest : public ::testing::Test {
protected:
    void TearDown() override { xteaSetRandomSource(nullptr); }
};

TEST_F(XteaTest, BlockVectorsAndZeroRounds) {
    const uint8_t zero[8] = {0};
    const uint8_t seq[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint8_t out[8];
    ASSERT_EQ(1, xteaBlock(zero, out, kKey, 32));
    EXPECT_EQ("5202433c349d9ed1", hex({out, out + 8}));
    ASSERT_EQ(1, xteaBlock(seq, out, kKey, 32));
    EXPECT_EQ("92042bfb300d54fe", hex({out, out + 8}));
    ASSERT_EQ(1, xteaBlock(out, out, kKey, -32));  // in place
    EXPECT_EQ(std::vector<uint8_t>(seq, seq + 8), std::vector<uint8_t>(out, out + 8));
    ASSERT_EQ(1, xteaBlock(seq, out, kKey, 0));
    EXPECT_EQ(std::vector<uint8_t>(seq, seq + 8), std::vector<uint8_t>(out, out + 8));
}

TEST_F(XteaTest, BufferVectorsWithFixedPadding) {
    xteaSetRandomSource(&constantByte);
    struct Case {
        std::string plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"A", "f58002e6839932a30ec5c11e861eb553"},
        {"ABCDEFGH", "d0ded04c3b17ace574d090d9a7585cb3"},
        {"ABCDEFGHI", "f58002e6839932a311401699d7ec243d5156d0180e7c9edf"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cipher, hex(encipher(c.plain))) << c.plain;
    // Bytes after the sixteenth take no part in the key.
    EXPECT_EQ(hex(encipher("ABCDEFGHI")), hex(encipher("ABCDEFGHI", kOtherKey)));
}

TEST_F(XteaTest, UnalignedBuffersGiveTheSameBytes) {
    xteaSetRandomSource(&constantByte);
    const std::string plain = "an unaligned plain text of forty-one bytes";
    const std::vector<uint8_t> aligned = encipher(plain);
    for (size_t offset = 1; offset < 8; ++offset) {
        std::vector<uint8_t> in(offset + plain.size()), out(offset + aligned.size());
        std::copy(plain.begin(), plain.end(), in.begin() + offset);
        ASSERT_EQ(int(aligned.size()),
                  xteaEncrypt(in.data() + offset, plain.size(), out.data() + offset, aligned.size(), kKey));
        EXPECT_EQ(hex(aligned), hex({out.begin() + offset, out.end()})) << offset;
        std::vector<uint8_t> back(offset + xteaDecryptCapacity(aligned.size()));
        ASSERT_EQ(int(plain.size()),
                  xteaDecrypt(out.data() + offset, aligned.size(), back.data() + offset, back.size() - offset, kKey));
        EXPECT_EQ(plain, std::string(back.begin() + offset, back.begin() + offset + plain.size())) << offset;
    }
}

TEST_F(XteaTest, RoundTripEveryLength) {
    std::string plain;
    for (uint32_t length = 1; length <= 5000; ++length) {
        plain.push_back(char(length * 31 + 7));
        std::vector<uint8_t> cipher = encipher(plain);
        const uint32_t pad = (8 - length % 8) % 8;
        ASSERT_EQ(length + pad + 8, cipher.size()) << length;
        std::vector<uint8_t> back(xteaDecryptCapacity(cipher.size()));
        ASSERT_EQ(int(length), xteaDecrypt(cipher.data(), cipher.size(), back.data(), back.size(), kKey)) << length;
        ASSERT_EQ(plain, std::string(back.begin(), back.begin() + length)) << length;
    }
}

TEST_F(XteaTest, SizesAtTheEdges) {
    struct Case {
        uint32_t length;
        uint32_t enciphered;
    };
    const Case cases[] = {{1, 16}, {7, 16}, {8, 16}, {9, 24}, {4064, 4072}};
    for (const Case& c : cases) EXPECT_EQ(c.enciphered, encipher(std::string(c.length, 'x')).size()) << c.length;
    EXPECT_EQ(0, xteaEncrypt("x", 0, nullptr, 0, kKey));
    EXPECT_EQ(0, xteaEncrypt(nullptr, 4, nullptr, 0, kKey));
}

TEST_F(XteaTest, ExactCapacityOnlyAndShortBufferUntouched) {
    std::vector<uint8_t> out(16, 0x5A);
    EXPECT_EQ(0, xteaEncrypt("12345678", 8, out.data(), 15, kKey));
    EXPECT_EQ(std::vector<uint8_t>(16, 0x5A), out);
    EXPECT_EQ(16, xteaEncrypt("12345678", 8, out.data(), 16, kKey));

    std::vector<uint8_t> back(8);
    EXPECT_EQ(0, xteaDecrypt(out.data(), 16, back.data(), 7, kKey));  // L = 8 does not fit
    EXPECT_EQ(8, xteaDecrypt(out.data(), 16, back.data(), 8, kKey));
}

TEST_F(XteaTest, MalformedInputFails) {
    std::vector<uint8_t> cipher = encipher("some body text");
    std::vector<uint8_t> back(64);
    struct Case {
        uint32_t length;
        const char* what;
    };
    const Case cases[] = {{0, "empty"}, {8, "one block"}, {12, "not a multiple of 8"}};
    for (const Case& c : cases)
        EXPECT_EQ(0, xteaDecrypt(cipher.data(), c.length, back.data(), back.size(), kKey)) << c.what;
    EXPECT_EQ(0, xteaDecrypt(cipher.data(), cipher.size(), nullptr, 64, kKey));
    EXPECT_EQ(0, xteaEncrypt("abc", 3, back.data(), back.size(), "short key"));
    EXPECT_EQ(0, xteaDecrypt(cipher.data(), cipher.size(), back.data(), back.size(), nullptr));
}

TEST_F(XteaTest, WrongKeyOrDamagedTailFails) {
    int failures = 0, trials = 0;
    std::string plain(100, 'q');
    std::vector<uint8_t> back(256);
    for (int seed = 0; seed < 50; ++seed) {
        std::srand(seed);
        std::vector<uint8_t> cipher = encipher(plain + char(seed));
        ++trials;
        failures += xteaDecrypt(cipher.data(), cipher.size(), back.data(), back.size(), kWrongKey) == 0;
        for (int bit = 0; bit < 64; ++bit) {
            std::vector<uint8_t> damaged = cipher;
            damaged[damaged.size() - 8 + bit / 8] ^= uint8_t(1 << (bit % 8));
            ++trials;
            failures += xteaDecrypt(damaged.data(), damaged.size(), back.data(), back.size(), kKey) == 0;
        }
    }
    // A pass of the zero-tail test happens with chance 2^-56 per trial.
    EXPECT_EQ(trials, failures);
}

TEST_F(XteaTest, PaddingIsRandom) {
    std::srand(1);
    EXPECT_NE(encipher("same data"), encipher("same data"));
}

}  // namespace

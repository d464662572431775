#include "FileCryptoUtility.h"
#include "base/net/xtea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string kKey = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
const std::string kOtherKey = "{11111111-2222-3333-4444-555555555555}";

struct Result {
    int status;
    std::string bytes;
};

Result run(FileCryptoUtility& cipher, bool encipher, const std::string& input) {
    unsigned char* out = reinterpret_cast<unsigned char*>(1);
    unsigned long length = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(input.data());
    const int status = encipher ? cipher.encrypt(bytes, input.size(), &out, &length)
                                : cipher.decrypt(bytes, input.size(), &out, &length);
    std::unique_ptr<unsigned char[]> owned(out);
    if (status == 0) {
        EXPECT_EQ(out, nullptr);
        return {status, ""};
    }
    return {status, std::string(reinterpret_cast<char*>(out), length)};
}

FileCryptoUtility& keyed(FileCryptoUtility& cipher, const std::string& key) {
    cipher.setKey(key);
    cipher.setEnabled(true);
    return cipher;
}

int fixedPadding() { return 0x5A; }

// The padding is drawn at random: with the process's draws a one-byte text turns up among its
// sixteen enciphered bytes in about one run of sixteen. Fixed draws give the same bytes every run.
struct FixedPadding {
    FixedPadding() { xteaSetRandomSource(&fixedPadding); }
    ~FixedPadding() { xteaSetRandomSource(nullptr); }
};

TEST(FileCryptoUtilityTest, RoundTripWithTheConfiguredKey) {
    const FixedPadding padding;
    FileCryptoUtility cipher;
    keyed(cipher, kKey);
    for (const std::string& plain : {std::string("<table/>"), std::string("x"), std::string(1000, '\x07')}) {
        const Result sealed = run(cipher, true, plain);
        ASSERT_EQ(sealed.status, 1);
        EXPECT_EQ(sealed.bytes.size() % 8, 0u);
        EXPECT_EQ(sealed.bytes.find(plain), std::string::npos);
        const Result opened = run(cipher, false, sealed.bytes);
        ASSERT_EQ(opened.status, 1) << plain.size();
        EXPECT_EQ(opened.bytes, plain);
    }
}

TEST(FileCryptoUtilityTest, WrongKeyIsRefused) {
    FileCryptoUtility writer;
    const Result sealed = run(keyed(writer, kKey), true, std::string(200, 'a'));
    ASSERT_EQ(sealed.status, 1);
    FileCryptoUtility reader;
    const Result opened = run(keyed(reader, kOtherKey), false, sealed.bytes);
    EXPECT_EQ(opened.status, 0);
}

TEST(FileCryptoUtilityTest, NothingIsDecipheredWithoutSwitchOrKey) {
    FileCryptoUtility source;
    const std::string sealed = run(keyed(source, kKey), true, "plain table").bytes;

    FileCryptoUtility fresh;
    EXPECT_EQ(run(fresh, false, sealed).status, 0);

    FileCryptoUtility switchedOff;
    switchedOff.setKey(kKey);
    EXPECT_EQ(run(switchedOff, false, sealed).status, 0);

    FileCryptoUtility keyRemoved;
    keyed(keyRemoved, kKey);
    ASSERT_EQ(run(keyRemoved, false, sealed).status, 1);
    keyRemoved.setKey("");
    EXPECT_EQ(run(keyRemoved, false, sealed).status, 0);
}

TEST(FileCryptoUtilityTest, MalformedInputGivesNoBuffer) {
    FileCryptoUtility cipher;
    keyed(cipher, kKey);
    const std::string sealed = run(cipher, true, "some configuration text").bytes;
    for (const std::string& input : {sealed.substr(0, 8), sealed.substr(0, sealed.size() - 1), sealed + "abc"}) {
        EXPECT_EQ(run(cipher, false, input).status, 0) << input.size();
    }
}

TEST(FileCryptoUtilityTest, TheTableReaderDeciphersThroughTheInstalledUtility) {
    FileCryptoUtility cipher;
    keyed(cipher, kKey);
    const std::string sealed = run(cipher, true, "<root/>").bytes;
    IXmlFileDecipher& decipher = cipher;
    unsigned char* out = nullptr;
    unsigned long length = 0;
    ASSERT_EQ(decipher.decryptData(reinterpret_cast<const unsigned char*>(sealed.data()), sealed.size(), &out, &length),
              1);
    std::unique_ptr<unsigned char[]> owned(out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), length), "<root/>");
}

}  // namespace

#include "support/zip_support/ZipUtils.h"

#include "Foundation/NSBundle.h"
#include "platform/CCFileUtils.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <zlib.h>

using namespace engine;

namespace {

std::string pattern(size_t size) {
    std::string bytes(size, '\0');
    unsigned int state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

std::string gzipFile(const TempDirectory& dir, const std::string& name, const std::string& content) {
    const std::string path = dir.file(name);
    gzFile file = gzopen(path.c_str(), "wb");
    gzwrite(file, content.data(), static_cast<unsigned>(content.size()));
    gzclose(file);
    return path;
}

std::string bigEndian(unsigned int value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::string ccz(const char* signature, unsigned int compression, unsigned int version, const std::string& content,
                unsigned int declared) {
    uLongf size = compressBound(content.size());
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(&stream[0]), &size, reinterpret_cast<const Bytef*>(content.data()),
             content.size());
    stream.resize(size);
    return std::string(signature, 4) + bigEndian(compression, 2) + bigEndian(version, 2) + bigEndian(0, 4) +
           bigEndian(declared, 4) + stream;
}

// What the tool that makes encoded containers does: the coding is its own inverse.
std::string encode(std::string file) {
    std::vector<unsigned int> words((file.size() - 12) / 4);
    std::memcpy(words.data(), &file[12], words.size() * 4);
    ZipUtils::ccDecodeEncodedPvr(words.data(), static_cast<int>(words.size()));
    std::memcpy(&file[12], words.data(), words.size() * 4);
    return file;
}

class ZipUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSBundle::setMainBundlePath(dir_.path());
        CCFileUtils::purgeFileUtils();
    }
    void TearDown() override { CCFileUtils::purgeFileUtils(); }

    std::string inflateGzip(const std::string& path, int& length) {
        unsigned char* out = nullptr;
        length = ZipUtils::ccInflateGZipFile(path.c_str(), &out);
        std::string content = out ? std::string(reinterpret_cast<char*>(out), length > 0 ? length : 0) : "";
        std::free(out);
        return content;
    }

    std::string inflateCCZ(const std::string& name, int& length) {
        unsigned char* out = nullptr;
        length = ZipUtils::ccInflateCCZFile(name.c_str(), &out);
        std::string content = out ? std::string(reinterpret_cast<char*>(out), length > 0 ? length : 0) : "";
        std::free(out);
        return content;
    }

    TempDirectory dir_;
};

TEST_F(ZipUtilsTest, GzipFilesOfEverySizeInflateWhole) {
    for (size_t size : {size_t(0), size_t(10), size_t(524288), size_t(524289), size_t(1572864), size_t(1700000)}) {
        const std::string content = pattern(size);
        int length = 0;
        EXPECT_EQ(inflateGzip(gzipFile(dir_, "f.gz", content), length), content) << size;
        EXPECT_EQ(length, static_cast<int>(size));
    }
}

TEST_F(ZipUtilsTest, BrokenOrMissingGzipFilesFail) {
    int length = 0;
    unsigned char* untouched = reinterpret_cast<unsigned char*>(&length);
    unsigned char* out = untouched;
    EXPECT_EQ(ZipUtils::ccInflateGZipFile(dir_.file("missing.gz").c_str(), &out), -1);
    EXPECT_EQ(out, untouched);

    std::string bytes = dir_.read(gzipFile(dir_, "c.gz", pattern(4000)).substr(dir_.path().size() + 1));
    bytes[bytes.size() / 2] ^= 0x55;
    dir_.write("c.gz", bytes);
    inflateGzip(dir_.file("c.gz"), length);
    EXPECT_EQ(length, -1);
}

TEST_F(ZipUtilsTest, CCZContainersInflateWhenTheHeaderIsAccepted) {
    const std::string content = pattern(20000);
    const struct {
        const char* name;
        std::string file;
        bool accepted;
    } cases[] = {
        {"v0.ccz", ccz("CCZ!", 0, 0, content, 20000), true},
        {"v2.ccz", ccz("CCZ!", 0, 2, content, 20000), true},
        {"v3.ccz", ccz("CCZ!", 0, 3, content, 20000), false},
        {"type1.ccz", ccz("CCZ!", 1, 0, content, 20000), false},
        {"sig.ccz", ccz("CCZ?", 0, 0, content, 20000), false},
        {"enc.ccz", encode(ccz("CCZp", 0, 0, content, 20000)), true},
        {"encv1.ccz", encode(ccz("CCZp", 0, 1, content, 20000)), false},
        {"short.ccz", "CCZ!\0\0\0\0", false},
        {"empty.ccz", "", false},
        {"overstated.ccz", ccz("CCZ!", 0, 0, content, 30000), false},
        {"understated.ccz", ccz("CCZ!", 0, 0, content, 100), false},
        {"garbage.ccz", ccz("CCZ!", 0, 0, content, 20000).substr(0, 16) + pattern(500), false},
    };
    for (const auto& c : cases) {
        dir_.write(c.name, c.file);
        int length = 0;
        const std::string inflated = inflateCCZ(c.name, length);
        EXPECT_EQ(length, c.accepted ? 20000 : -1) << c.name;
        EXPECT_EQ(inflated == content, c.accepted) << c.name;
    }
    int length = 0;
    inflateCCZ("missing.ccz", length);
    EXPECT_EQ(length, -1);
}

TEST_F(ZipUtilsTest, DecodingTouchesTheFirst512WordsAndEvery64thAfter) {
    for (int count : {600, 700}) {
        std::vector<unsigned int> words(count, 0);
        ZipUtils::ccDecodeEncodedPvr(words.data(), count);
        int changed = 0;
        for (int i = 0; i < count; ++i) {
            const bool expected = i <= 512 || (i - 512) % 64 == 0;
            if (!expected) {
                EXPECT_EQ(words[i], 0u) << i;
            }
            changed += words[i] != 0;
        }
        EXPECT_GE(changed, count == 600 ? 510 : 511);
        EXPECT_NE(words[576], 0u);
        if (count > 640) {
            EXPECT_NE(words[640], 0u);
        }
    }
}

TEST_F(ZipUtilsTest, TheKeyChangesTheKeystream) {
    std::vector<unsigned int> plain(4, 0);
    ZipUtils::ccDecodeEncodedPvr(plain.data(), 4);
    ZipUtils::ccSetPvrEncryptionKey(1, 2, 3, 4);
    std::vector<unsigned int> keyed(4, 0);
    ZipUtils::ccDecodeEncodedPvr(keyed.data(), 4);
    ZipUtils::ccSetPvrEncryptionKey(0, 0, 0, 0);
    std::vector<unsigned int> again(4, 0);
    ZipUtils::ccDecodeEncodedPvr(again.data(), 4);
    EXPECT_NE(plain, keyed);
    EXPECT_EQ(plain, again);
}

}  // namespace

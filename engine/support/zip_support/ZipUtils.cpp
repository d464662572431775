#include "support/zip_support/ZipUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <zlib.h>

#include "platform/CCFileUtils.h"

namespace engine {

namespace {

const unsigned int kGzipFirstRead = 512 * 1024;
const int kKeystreamWords = 1024;
const int kSecureWords = 512;
const int kDistance = 64;
const unsigned long kCCZHeaderSize = 16;

unsigned int s_key[4] = {0, 0, 0, 0};
unsigned int s_keystream[kKeystreamWords];
bool s_keystreamReady = false;

// XXTEA over one block of n words, in place.
void encryptBlock(unsigned int* v, int n, const unsigned int key[4]) {
    const unsigned int delta = 0x9e3779b9;
    unsigned int rounds = 6 + 52 / n;
    unsigned int sum = 0;
    unsigned int z = v[n - 1];
    do {
        sum += delta;
        const unsigned int e = (sum >> 2) & 3;
        for (int p = 0; p < n; ++p) {
            const unsigned int y = v[(p + 1) % n];
            const unsigned int mx = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^
                                    ((sum ^ y) + (key[(static_cast<unsigned int>(p) & 3) ^ e] ^ z));
            z = v[p] += mx;
        }
    } while (--rounds);
}

unsigned int bigEndian16(const unsigned char* p) { return (static_cast<unsigned int>(p[0]) << 8) | p[1]; }

unsigned int bigEndian32(const unsigned char* p) {
    return (static_cast<unsigned int>(p[0]) << 24) | (static_cast<unsigned int>(p[1]) << 16) |
           (static_cast<unsigned int>(p[2]) << 8) | p[3];
}

// Decodes the words from offset 12 to the end of an encoded container.
void decodeContainer(unsigned char* data, unsigned long length) {
    const unsigned long count = (length - 12) / 4;
    std::vector<unsigned int> words(count);
    std::memcpy(words.data(), data + 12, count * 4);
    ZipUtils::ccDecodeEncodedPvr(words.data(), static_cast<int>(count));
    std::memcpy(data + 12, words.data(), count * 4);
}

bool headerAccepted(unsigned char* data, unsigned long length) {
    if (length < kCCZHeaderSize) return false;
    const unsigned int compression = bigEndian16(data + 4);
    const unsigned int version = bigEndian16(data + 6);
    if (std::memcmp(data, "CCZ!", 4) == 0) return version <= 2 && compression == 0;
    if (std::memcmp(data, "CCZp", 4) == 0 && version == 0 && compression == 0) {
        decodeContainer(data, length);
        return true;
    }
    return false;
}

// Grows a malloc'ed buffer to the new capacity; frees it and answers null when that fails.
unsigned char* grow(unsigned char* buffer, size_t capacity) {
    unsigned char* grown = static_cast<unsigned char*>(std::realloc(buffer, capacity ? capacity : 1));
    if (!grown) std::free(buffer);
    return grown;
}

// Inflates a zlib stream that must give exactly the expected number of bytes, into a malloc'ed
// buffer, or answers null. The buffer grows with what the stream gives, so a length field that
// claims more than the data holds costs no memory.
unsigned char* inflateExactly(unsigned char* in, size_t inLength, size_t expected) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return nullptr;
    stream.next_in = in;
    stream.avail_in = static_cast<uInt>(inLength);
    size_t capacity = std::min(expected, std::max<size_t>(inLength * 4, 64 * 1024));
    unsigned char* out = grow(nullptr, capacity);
    int result = Z_OK;
    while (out) {
        stream.next_out = out + stream.total_out;
        stream.avail_out = static_cast<uInt>(capacity - stream.total_out);
        // Z_OK means progress; anything else is the end, an error or a stream that has stalled:
        // cut short, or longer than expected once the buffer has its full size.
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK) break;
        if (stream.avail_out == 0 && capacity < expected) {
            capacity = std::min(expected, capacity * 2);
            out = grow(out, capacity);
        }
    }
    const bool whole = result == Z_STREAM_END && stream.total_out == expected;
    inflateEnd(&stream);
    if (!whole) {
        std::free(out);
        return nullptr;
    }
    return out;
}

}  // namespace

void ZipUtils::ccSetPvrEncryptionKey(unsigned int keyPart1, unsigned int keyPart2, unsigned int keyPart3,
                                     unsigned int keyPart4) {
    s_key[0] = keyPart1;
    s_key[1] = keyPart2;
    s_key[2] = keyPart3;
    s_key[3] = keyPart4;
    s_keystreamReady = false;
}

void ZipUtils::ccDecodeEncodedPvr(unsigned int* data, int len) {
    if (!s_keystreamReady) {
        std::memset(s_keystream, 0, sizeof s_keystream);
        encryptBlock(s_keystream, kKeystreamWords, s_key);
        s_keystreamReady = true;
    }
    int k = 0;
    int i = 0;
    for (; i < len && i < kSecureWords; ++i) {
        data[i] ^= s_keystream[k];
        k = (k + 1) % kKeystreamWords;
    }
    for (; i < len; i += kDistance) {
        data[i] ^= s_keystream[k];
        k = (k + 1) % kKeystreamWords;
    }
}

int ZipUtils::ccInflateGZipFile(const char* filename, unsigned char** out) {
    gzFile file = gzopen(filename, "rb");
    if (!file) return -1;
    unsigned int request = kGzipFirstRead;
    size_t capacity = request;
    size_t total = 0;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(capacity));
    while (buffer) {
        const int read = gzread(file, buffer + total, request);
        if (read < 0) {
            std::free(buffer);
            buffer = nullptr;
            break;
        }
        total += static_cast<size_t>(read);
        if (read == 0 || static_cast<unsigned int>(read) < request) break;
        request *= 2;
        capacity += request;
        unsigned char* grown = static_cast<unsigned char*>(std::realloc(buffer, capacity));
        if (!grown) std::free(buffer);
        buffer = grown;
    }
    gzclose(file);
    *out = buffer;
    return buffer ? static_cast<int>(total) : -1;
}

int ZipUtils::ccInflateCCZFile(const char* filename, unsigned char** out) {
    unsigned long length = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(filename, "rb", &length);
    if (!data || length == 0 || !headerAccepted(data, length)) {
        delete[] data;
        return -1;
    }
    const unsigned int expected = bigEndian32(data + 12);
    // The answer is an int: a longer file cannot be told.
    unsigned char* inflated =
        expected <= 0x7FFFFFFFu ? inflateExactly(data + kCCZHeaderSize, length - kCCZHeaderSize, expected) : nullptr;
    delete[] data;
    if (!inflated) {
        *out = nullptr;
        return -1;
    }
    *out = inflated;
    return static_cast<int>(expected);
}

}  // namespace engine

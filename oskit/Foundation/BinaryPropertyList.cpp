#include "Foundation/BinaryPropertyList.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const char kMagic[] = "bplist00";
const size_t kMagicSize = 8;
const size_t kTrailerSize = 32;
// Seconds from 1970-01-01 to 2001-01-01, the epoch of binary dates.
const double kDateEpoch = 978307200.0;
// Containers deeper than this are refused, as the XML reader refuses them.
const int kMaxDepth = 100;
// Shared objects are copied out once per reference: these bound what a small file can expand to.
const size_t kMaxValues = 1u << 18;
const size_t kMaxPayloadBytes = 64u << 20;

enum Marker {
    kFalse = 0x08,
    kTrue = 0x09,
    kInteger = 0x1,
    kReal = 0x2,
    kDate = 0x33,
    kData = 0x4,
    kAscii = 0x5,
    kUtf16 = 0x6,
    kArray = 0xA,
    kDictionary = 0xD,
};

void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A 128-bit two's complement integer, held to the 64-bit range.
long long saturated(uint64_t high, uint64_t low) {
    if (high == 0) {
        return low > static_cast<uint64_t>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(low);
    }
    if (high == UINT64_MAX && low > static_cast<uint64_t>(LLONG_MAX)) {
        return static_cast<long long>(low);
    }
    return (high >> 63) ? LLONG_MIN : LLONG_MAX;
}

class Reader {
public:
    explicit Reader(const std::string& data)
        : m_bytes(reinterpret_cast<const unsigned char*>(data.data())), m_size(data.size()) {}

    NSPropertyList read() {
        if (!readTrailer()) return NSPropertyList();
        m_onPath.assign(m_objectCount, false);
        NSPropertyList value;
        return readObject(m_topObject, 0, value) ? value : NSPropertyList();
    }

private:
    // Big-endian unsigned integer of 1 to 8 bytes at an offset already checked.
    uint64_t number(size_t at, size_t width) const {
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) value = (value << 8) | m_bytes[at + i];
        return value;
    }

    // Whether count items of the given width fit between at and the offset table.
    bool fits(size_t at, uint64_t count, size_t width) const {
        return at <= m_tableOffset && count <= (m_tableOffset - at) / width;
    }

    bool readTrailer() {
        if (m_size < kMagicSize + 1 + kTrailerSize || std::memcmp(m_bytes, kMagic, kMagicSize) != 0) return false;
        const size_t trailer = m_size - kTrailerSize;
        m_offsetSize = m_bytes[trailer + 6];
        m_refSize = m_bytes[trailer + 7];
        const uint64_t objects = number(trailer + 8, 8);
        const uint64_t top = number(trailer + 16, 8);
        const uint64_t table = number(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8) return false;
        if (table < kMagicSize + 1 || table > trailer || objects == 0 || top >= objects) return false;
        if (objects > (trailer - table) / m_offsetSize) return false;
        m_objectCount = static_cast<size_t>(objects);
        m_topObject = static_cast<size_t>(top);
        m_tableOffset = static_cast<size_t>(table);
        return true;
    }

    bool objectOffset(size_t index, size_t& offset) const {
        const uint64_t at = number(m_tableOffset + index * m_offsetSize, m_offsetSize);
        if (at < kMagicSize || at >= m_tableOffset) return false;
        offset = static_cast<size_t>(at);
        return true;
    }

    // The count of a data, string or container object: in the marker, or in an integer after it.
    bool count(size_t& at, unsigned int info, uint64_t& value) const {
        if (info != 0xF) {
            value = info;
            return true;
        }
        if (!fits(at, 1, 1)) return false;
        const unsigned int marker = m_bytes[at++];
        const size_t width = size_t(1) << (marker & 0xF);
        if ((marker >> 4) != kInteger || width > 8 || !fits(at, 1, width)) return false;
        value = number(at, width);
        at += width;
        return true;
    }

    bool spend(uint64_t bytes) {
        if (bytes > kMaxPayloadBytes - m_payload) return false;
        m_payload += static_cast<size_t>(bytes);
        return true;
    }

    bool readObject(size_t index, int depth, NSPropertyList& value) {
        size_t at = 0;
        if (index >= m_objectCount || m_onPath[index] || depth > kMaxDepth || ++m_values > kMaxValues ||
            !objectOffset(index, at))
            return false;
        m_onPath[index] = true;
        const bool ok = readAt(at, depth, value);
        m_onPath[index] = false;
        return ok;
    }

    bool readAt(size_t at, int depth, NSPropertyList& value) {
        const unsigned int marker = m_bytes[at++];
        const unsigned int info = marker & 0xF;
        if (marker == kFalse || marker == kTrue) {
            value = NSPropertyList::boolean(marker == kTrue);
            return true;
        }
        if (marker == kDate) return readDate(at, value);
        switch (marker >> 4) {
            case kInteger:
                return readInteger(at, info, value);
            case kReal:
                return readReal(at, info, value);
            case kData:
                return readData(at, info, value);
            case kAscii:
                return readAscii(at, info, value);
            case kUtf16:
                return readUtf16(at, info, value);
            case kArray:
                return readArray(at, info, depth, value);
            case kDictionary:
                return readDictionary(at, info, depth, value);
            default:
                return false;
        }
    }

    bool readInteger(size_t at, unsigned int info, NSPropertyList& value) const {
        if (info > 4 || !fits(at, 1, size_t(1) << info)) return false;
        if (info == 4) {
            value = NSPropertyList::integer(saturated(number(at, 8), number(at + 8, 8)));
        } else {
            // One, two and four bytes are unsigned; eight are two's complement.
            const uint64_t bits = number(at, size_t(1) << info);
            value = NSPropertyList::integer(static_cast<long long>(bits));
        }
        return true;
    }

    bool readRealBits(size_t at, unsigned int info, double& real) const {
        if (info == 2 && fits(at, 1, 4)) {
            const uint32_t bits = static_cast<uint32_t>(number(at, 4));
            float single;
            std::memcpy(&single, &bits, sizeof single);
            real = single;
            return true;
        }
        if (info == 3 && fits(at, 1, 8)) {
            const uint64_t bits = number(at, 8);
            std::memcpy(&real, &bits, sizeof real);
            return true;
        }
        return false;
    }

    bool readReal(size_t at, unsigned int info, NSPropertyList& value) const {
        double real = 0;
        if (!readRealBits(at, info, real)) return false;
        value = NSPropertyList::real(real);
        return true;
    }

    bool readDate(size_t at, NSPropertyList& value) const {
        double seconds = 0;
        if (!readRealBits(at, 3, seconds)) return false;
        value = NSPropertyList::date(seconds + kDateEpoch);
        return true;
    }

    bool readData(size_t at, unsigned int info, NSPropertyList& value) {
        uint64_t length = 0;
        if (!count(at, info, length) || !fits(at, length, 1) || !spend(length)) return false;
        value = NSPropertyList::data(std::vector<unsigned char>(m_bytes + at, m_bytes + at + length));
        return true;
    }

    bool readAscii(size_t at, unsigned int info, NSPropertyList& value) {
        uint64_t length = 0;
        if (!count(at, info, length) || !fits(at, length, 1) || !spend(length)) return false;
        value = NSPropertyList::string(std::string(reinterpret_cast<const char*>(m_bytes + at), length));
        return true;
    }

    bool readUtf16(size_t at, unsigned int info, NSPropertyList& value) {
        uint64_t units = 0;
        if (!count(at, info, units) || !fits(at, units, 2) || !spend(units * 3)) return false;
        std::string text;
        for (uint64_t i = 0; i < units; ++i) {
            uint32_t code = static_cast<uint32_t>(number(at + 2 * i, 2));
            if (code >= 0xD800 && code < 0xDC00 && i + 1 < units) {
                const uint32_t low = static_cast<uint32_t>(number(at + 2 * (i + 1), 2));
                if (low >= 0xDC00 && low < 0xE000) {
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            appendUtf8(text, code >= 0xD800 && code < 0xE000 ? 0xFFFD : code);
        }
        value = NSPropertyList::string(text);
        return true;
    }

    bool reference(size_t at, uint64_t i, size_t& index) const {
        index = static_cast<size_t>(number(at + i * m_refSize, m_refSize));
        return index < m_objectCount;
    }

    bool readArray(size_t at, unsigned int info, int depth, NSPropertyList& value) {
        uint64_t items = 0;
        if (!count(at, info, items) || !fits(at, items, m_refSize)) return false;
        value = NSPropertyList::array();
        for (uint64_t i = 0; i < items; ++i) {
            size_t index = 0;
            NSPropertyList item;
            if (!reference(at, i, index) || !readObject(index, depth + 1, item)) return false;
            value.append(item);
        }
        return true;
    }

    bool readDictionary(size_t at, unsigned int info, int depth, NSPropertyList& value) {
        uint64_t entries = 0;
        if (!count(at, info, entries) || entries > UINT64_MAX / 2 || !fits(at, entries * 2, m_refSize)) return false;
        value = NSPropertyList::dictionary();
        for (uint64_t i = 0; i < entries; ++i) {
            size_t keyIndex = 0;
            size_t itemIndex = 0;
            NSPropertyList key;
            NSPropertyList item;
            if (!reference(at, i, keyIndex) || !reference(at, entries + i, itemIndex) ||
                !readObject(keyIndex, depth + 1, key) || key.kind() != NSPropertyList::Kind::String ||
                !readObject(itemIndex, depth + 1, item))
                return false;
            value.setObjectForKey(key.stringValue(), item);
        }
        return true;
    }

    const unsigned char* m_bytes;
    size_t m_size;
    size_t m_offsetSize = 0;
    size_t m_refSize = 0;
    size_t m_objectCount = 0;
    size_t m_topObject = 0;
    size_t m_tableOffset = 0;
    std::vector<bool> m_onPath;
    size_t m_values = 0;
    size_t m_payload = 0;
};

}  // namespace

bool BinaryPropertyList::isBinary(const std::string& data) { return data.compare(0, kMagicSize, kMagic) == 0; }

NSPropertyList BinaryPropertyList::read(const std::string& data) { return Reader(data).read(); }

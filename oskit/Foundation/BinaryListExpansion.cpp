#include "Foundation/BinaryListExpansion.h"

#include <cstdint>
#include <vector>

namespace {

constexpr size_t kHeader = 8;
constexpr size_t kTrailer = 32;

uint64_t bigEndian(const std::string& data, size_t at, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// The object table of a list, and the expansion of each object once counted.
class Objects {
public:
    explicit Objects(const std::string& data) : m_data(data) {}

    // False when the trailer or the offset table does not fit the data.
    bool readTable() {
        const size_t trailer = m_data.size() - kTrailer;
        m_offsetSize = static_cast<unsigned char>(m_data[trailer + 6]);
        m_refSize = static_cast<unsigned char>(m_data[trailer + 7]);
        const uint64_t count = bigEndian(m_data, trailer + 8, 8);
        m_top = bigEndian(m_data, trailer + 16, 8);
        const uint64_t table = bigEndian(m_data, trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8 || m_top >= count ||
            table >= trailer || count > (trailer - table) / m_offsetSize)
            return false;
        for (uint64_t i = 0; i < count; ++i)
            m_offsets.push_back(bigEndian(m_data, table + i * m_offsetSize, m_offsetSize));
        m_values.assign(count, 0);
        m_state.assign(count, State::Unseen);
        return true;
    }

    // The values the top object becomes, or more than the bound when it is too many or circular.
    uint64_t topValues() { return values(m_top, 0); }

private:
    enum class State { Unseen, Counting, Counted };

    uint64_t values(uint64_t index, int depth) {
        if (index >= m_offsets.size()) return 1;
        if (depth > BinaryListExpansion::kDeepest) return BinaryListExpansion::kMostValues + 1;
        if (m_state[index] == State::Counted) return m_values[index];
        if (m_state[index] == State::Counting) return BinaryListExpansion::kMostValues + 1;
        m_state[index] = State::Counting;
        uint64_t total = 1;
        for (const uint64_t child : references(m_offsets[index])) {
            total += values(child, depth + 1);
            if (total > BinaryListExpansion::kMostValues) break;
        }
        m_state[index] = State::Counted;
        return m_values[index] = total;
    }

    // The objects an array, set or dictionary at the offset refers to (a dictionary's keys and
    // values alike); none for another object or one that does not fit the data.
    std::vector<uint64_t> references(uint64_t offset) {
        if (offset < kHeader || offset >= m_data.size()) return {};
        const unsigned char marker = static_cast<unsigned char>(m_data[offset]);
        const int kind = marker >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD) return {};
        uint64_t count = marker & 0x0F;
        size_t at = offset + 1;
        if (count == 0x0F) {
            if (at >= m_data.size()) return {};
            const size_t width = size_t(1) << (static_cast<unsigned char>(m_data[at]) & 0x03);
            if (at + 1 + width > m_data.size()) return {};
            count = bigEndian(m_data, at + 1, width);
            at += 1 + width;
        }
        if (kind == 0xD) count *= 2;
        if (count > (m_data.size() - at) / m_refSize) return {};
        std::vector<uint64_t> refs;
        for (uint64_t i = 0; i < count; ++i) refs.push_back(bigEndian(m_data, at + i * m_refSize, m_refSize));
        return refs;
    }

    const std::string& m_data;
    size_t m_offsetSize = 0;
    size_t m_refSize = 0;
    uint64_t m_top = 0;
    std::vector<uint64_t> m_offsets;
    std::vector<uint64_t> m_values;
    std::vector<State> m_state;
};

}  // namespace

bool BinaryListExpansion::withinBound(const std::string& data) {
    if (data.size() < kHeader + kTrailer || data.compare(0, 6, "bplist") != 0) return true;
    Objects objects(data);
    return !objects.readTable() || objects.topValues() <= kMostValues;
}

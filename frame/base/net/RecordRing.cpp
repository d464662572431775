#include "base/net/RecordRing.h"

#include <cstring>

namespace {

uint32_t loadAcquire(uint32_t* slot) { return __atomic_load_n(slot, __ATOMIC_ACQUIRE); }
void storeRelease(uint32_t* slot, uint32_t value) { __atomic_store_n(slot, value, __ATOMIC_RELEASE); }

}  // namespace

RecordRing::RecordRing()
    : m_capacity(0), m_readOffset(0), m_writeOffset(0), m_headerSize(0), m_buffer(nullptr), m_lengthWordSize(4) {}

char* RecordRing::attach(char* buffer, uint32_t capacity, bool withHeader) {
    char* previous = m_buffer;
    m_buffer = buffer;
    m_capacity = capacity;
    m_headerSize = 0;
    if (buffer && withHeader && capacity > uint32_t(kHeaderSize)) {
        std::memset(buffer, 0xFF, kHeaderSize);
        m_headerSize = kHeaderSize;
    }
    reset();
    return previous;
}

void RecordRing::reset() {
    m_readOffset = m_writeOffset = 0;
    if (!m_buffer) return;
    storeRelease(readSlot(), 0);
    storeRelease(writeSlot(), 0);
}

uint32_t* RecordRing::readSlot() { return m_headerSize ? reinterpret_cast<uint32_t*>(m_buffer) : &m_readOffset; }

uint32_t* RecordRing::writeSlot() { return m_headerSize ? reinterpret_cast<uint32_t*>(m_buffer) + 1 : &m_writeOffset; }

uint32_t RecordRing::wordAt(uint32_t offset) {
    uint32_t value;
    std::memcpy(&value, data() + offset, sizeof value);
    return value;
}

void RecordRing::storeWord(uint32_t offset, uint32_t value) { std::memcpy(data() + offset, &value, sizeof value); }

int RecordRing::put(const void* bytes, uint32_t length) {
    if (!m_buffer) return kUnusable;
    if (!bytes || length == 0) return kBadArguments;
    const uint64_t size = uint64_t(m_lengthWordSize) + length;
    uint32_t w = __atomic_load_n(writeSlot(), __ATOMIC_RELAXED);
    uint32_t r = loadAcquire(readSlot());
    // An empty ring starts again at offset 0, so it takes a record of the whole area.
    const bool rewind = r == w && w != 0;
    if (rewind) r = w = 0;

    uint32_t at;
    if (r > w) {
        if (w + size >= r) return kNoRoom;
        at = w;
    } else if (w + size <= area()) {
        at = w;
    } else {
        if (size >= r) return kNoRoom;
        if (w + m_lengthWordSize <= area()) storeWord(w, 0);  // wrap marker
        at = 0;
    }
    storeWord(at, length);
    std::memcpy(data() + at + m_lengthWordSize, bytes, length);
    if (rewind) storeRelease(readSlot(), 0);
    storeRelease(writeSlot(), uint32_t(at + size));
    return kDone;
}

bool RecordRing::locate(uint32_t* at, uint32_t* length) {
    if (!m_buffer) return false;
    const uint32_t w = loadAcquire(writeSlot());
    const uint32_t r = loadAcquire(readSlot());
    if (r == w) return false;
    uint32_t pos = r + m_lengthWordSize > area() ? 0 : r;
    uint32_t len = wordAt(pos);
    if (len == 0 && w != 0) {  // wrap marker: the record is at offset 0
        pos = 0;
        len = wordAt(0);
    }
    if (len == 0 || uint64_t(pos) + m_lengthWordSize + len > area()) {
        // Damaged ring: the reader skips to where the writer stands.
        storeRelease(readSlot(), w);
        return false;
    }
    *at = pos;
    *length = len;
    return true;
}

const char* RecordRing::peek(uint32_t* length) {
    uint32_t at, len;
    if (!locate(&at, &len)) return nullptr;
    if (length) *length = len;
    return data() + at + m_lengthWordSize;
}

int RecordRing::pop() {
    uint32_t at, len;
    if (locate(&at, &len)) storeRelease(readSlot(), at + m_lengthWordSize + len);
    return 0;
}

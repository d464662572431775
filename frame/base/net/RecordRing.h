#ifndef FRAME_BASE_NET_RECORDRING_H
#define FRAME_BASE_NET_RECORDRING_H

#include <cstdint>

// A ring of length-prefixed byte records in a caller-supplied buffer, with one
// writer thread (put) and one reader thread (peek, pop). With a header block the
// two offsets live in the buffer's first 8 bytes and are published with
// release and read with acquire ordering.
class RecordRing {
public:
    static const int kHeaderSize = 64;

    RecordRing();

    char* attach(char* buffer, uint32_t capacity, bool withHeader);
    void reset();

    // Result codes shared with CMessageQueue.
    enum { kDone = 0, kBadArguments = 1, kNoRoom = 2, kEmpty = 3, kUnusable = 5 };

    int put(const void* data, uint32_t length);
    const char* peek(uint32_t* length);
    int pop();

    bool hasBuffer() const { return m_buffer != nullptr; }
    uint32_t area() const { return m_capacity - m_headerSize; }

private:
    uint32_t* readSlot();
    uint32_t* writeSlot();
    char* data() { return m_buffer + m_headerSize; }
    uint32_t wordAt(uint32_t offset);
    void storeWord(uint32_t offset, uint32_t value);
    // Finds the oldest record: its offset and length; false when there is none.
    bool locate(uint32_t* at, uint32_t* length);

    uint32_t m_capacity;
    uint32_t m_readOffset;
    uint32_t m_writeOffset;
    int32_t m_headerSize;
    char* m_buffer;
    uint32_t m_lengthWordSize;
};

#endif

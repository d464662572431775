#include "base/net/CMessageQueue.h"

CMessageQueue::CMessageQueue() : m_enableMask(3) {}

CMessageQueue::~CMessageQueue() {}

void CMessageQueue::attach(int channel, char* buffer, uint32_t capacity) {
    if (validChannel(channel)) m_rings[channel - 1].attach(buffer, capacity, true);
}

int CMessageQueue::put(int channel, const void* data, uint32_t length) {
    if (!validChannel(channel)) return RecordRing::kUnusable;
    if ((channel == 2 && !(m_enableMask & 1)) || (channel == 4 && !(m_enableMask & 2))) return RecordRing::kUnusable;
    return m_rings[channel - 1].put(data, length);
}

int CMessageQueue::get(int channel, const char** out, uint32_t* length, int take) {
    if (!validChannel(channel)) return RecordRing::kUnusable;
    RecordRing& ring = m_rings[channel - 1];
    uint32_t len = 0;
    const char* record = ring.peek(&len);
    if (!record) return RecordRing::kEmpty;
    if (out) *out = record;
    if (length) *length = len;
    if (take == 1) ring.pop();
    return RecordRing::kDone;
}

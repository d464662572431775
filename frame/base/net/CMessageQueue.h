#ifndef FRAME_BASE_NET_CMESSAGEQUEUE_H
#define FRAME_BASE_NET_CMESSAGEQUEUE_H

#include "base/net/RecordRing.h"

#include <cstdint>

// Five numbered record rings (channels 1 to 5) behind one put and one get.
class CMessageQueue {
public:
    static const int kChannels = 5;

    CMessageQueue();
    virtual ~CMessageQueue();

    // take 0 peeks (the record stays), 1 peeks and then takes it.
    virtual int get(int channel, const char** out, uint32_t* length, int take);
    virtual int put(int channel, const void* data, uint32_t length);

    void attach(int channel, char* buffer, uint32_t capacity);

    // Bit 0 allows puts to channel 2, bit 1 puts to channel 4.
    uint32_t enableMask() const { return m_enableMask; }
    void setEnableMask(uint32_t mask) { m_enableMask = mask; }

private:
    bool validChannel(int channel) const { return channel >= 1 && channel <= kChannels; }

    uint32_t m_enableMask;
    RecordRing m_rings[kChannels];
};

#endif

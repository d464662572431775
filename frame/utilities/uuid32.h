#ifndef FRAME_UTILITIES_UUID32_H
#define FRAME_UTILITIES_UUID32_H

#include <cstdint>

// A time-based id (version 1, made by libuuid, with a node drawn at random once per process).
struct uuid_record {
    uint32_t time_low;
    uint16_t time_mid;
    uint16_t time_hi_and_version;
    uint16_t clock_seq;
    uint16_t node_hi;
    uint32_t node_lo;
};

void uuid_create(uuid_record* u);
// A new id as 36 upper-case hexadecimal characters, in a buffer the next call overwrites.
const char* uuid_string();
// Reseeds the standard generator from the time of day and returns its next value.
int uuid_random();

#endif

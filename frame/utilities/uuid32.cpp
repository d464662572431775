#include "uuid32.h"

#include <cstdio>
#include <cstdlib>
#include <sys/time.h>

namespace {

// 100-nanosecond intervals from 15 October 1582 to 1 January 1970.
const uint64_t kGregorianOffset = 122192928000000000ull;

struct Generator {
    bool initialised = false;
    uint64_t lastTimestamp = 0;
    uint64_t count = 0;
    uint16_t clockSequence = 0;
    uint16_t nodeHi = 0;
    uint32_t nodeLo = 0;
};

Generator g_generator;

uint64_t timestamp() {
    timeval now;
    gettimeofday(&now, nullptr);
    return uint64_t(now.tv_sec) * 10000000ull + uint64_t(now.tv_usec) * 10ull + kGregorianOffset;
}

}  // namespace

int uuid_random() {
    timeval now;
    gettimeofday(&now, nullptr);
    const unsigned micro = unsigned(now.tv_usec);
    std::srand(micro ^ (micro + unsigned(now.tv_sec & 0xFFFF)));
    return std::rand();
}

void uuid_create(uuid_record* u) {
    if (!u) {
        std::fprintf(stderr, "Assertion failed: uuid_create (%s): u\n", __FILE__);
        std::abort();
    }
    Generator& g = g_generator;
    uint64_t t = timestamp();
    if (!g.initialised) {
        g.lastTimestamp = t;
        g.count = 0;
        const uint32_t r = uint32_t(uuid_random());
        g.clockSequence = uint16_t(r >> 16);
        g.nodeHi = uint16_t((r & 0xFFFF) | 0x0100);
        g.nodeLo = uint32_t(uuid_random());
        g.initialised = true;
    } else if (t < g.lastTimestamp) {
        g.lastTimestamp = t;
        g.count = 0;
        ++g.clockSequence;
    } else if (t > g.lastTimestamp) {
        g.lastTimestamp = t;
        g.count = 0;
    } else {
        ++g.count;
        t += g.count;
    }
    u->time_low = uint32_t(t);
    u->time_mid = uint16_t(t >> 32);
    u->time_hi_and_version = uint16_t((t >> 48) | 0x1000);
    u->clock_seq = uint16_t((g.clockSequence & 0x3FFF) | 0x8000);
    u->node_hi = g.nodeHi;
    u->node_lo = g.nodeLo;
}

const char* uuid_string() {
    static char text[37];
    uuid_record u;
    uuid_create(&u);
    std::snprintf(text, sizeof text, "%08lX-%04X-%04X-%04X-%04X%08X", (unsigned long)u.time_low, unsigned(u.time_mid),
                  unsigned(u.time_hi_and_version), unsigned(u.clock_seq), unsigned(u.node_hi), unsigned(u.node_lo));
    return text;
}

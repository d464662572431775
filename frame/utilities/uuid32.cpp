#include "uuid32.h"

#include <cstdio>
#include <cstdlib>
#include <sys/time.h>
#include <uuid/uuid.h>

namespace {

// The node of this process's ids: drawn once at random, with the multicast bit set so that it can
// never be taken for a network card's address.
struct RandomNode {
    uint16_t hi = 0;
    uint32_t lo = 0;

    RandomNode() {
        uuid_t random;
        uuid_generate_random(random);
        hi = uint16_t((random[10] << 8 | random[11]) | 0x0100);
        lo = uint32_t(random[12]) << 24 | uint32_t(random[13]) << 16 | uint32_t(random[14]) << 8 | random[15];
    }
};

uint16_t bigEndian16(const uuid_t id, int at) { return uint16_t(id[at] << 8 | id[at + 1]); }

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
    static const RandomNode node;
    // libuuid keeps the timestamps increasing and the clock sequence across the ids it makes.
    uuid_t id;
    uuid_generate_time(id);
    u->time_low = uint32_t(bigEndian16(id, 0)) << 16 | bigEndian16(id, 2);
    u->time_mid = bigEndian16(id, 4);
    u->time_hi_and_version = bigEndian16(id, 6);
    u->clock_seq = bigEndian16(id, 8);
    u->node_hi = node.hi;
    u->node_lo = node.lo;
}

const char* uuid_string() {
    static char text[37];
    uuid_record u;
    uuid_create(&u);
    std::snprintf(text, sizeof text, "%08lX-%04X-%04X-%04X-%04X%08X", (unsigned long)u.time_low, unsigned(u.time_mid),
                  unsigned(u.time_hi_and_version), unsigned(u.clock_seq), unsigned(u.node_hi), unsigned(u.node_lo));
    return text;
}

// The libuuid functions the client calls, forwarding to the library that uuidLibrary() opens at the
// first of them. Without the library the id drawn is the null id (all zeros), never the caller's
// unwritten bytes.
#include "utilities/UuidLibrary.h"

#include "Foundation/SystemLibrary.h"

#include <cstring>

typedef UuidFunctions Uuid;

namespace {

void drawOrClear(void (*Uuid::*function)(unsigned char*), uuid_t out) {
    std::memset(out, 0, sizeof(uuid_t));
    callIfLoaded(uuidLibrary(), function, out);
}

}  // namespace

extern "C" {

void uuid_generate_random(uuid_t out) { drawOrClear(&Uuid::uuid_generate_random, out); }

void uuid_generate_time(uuid_t out) { drawOrClear(&Uuid::uuid_generate_time, out); }

}  // extern "C"

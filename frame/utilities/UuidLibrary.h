#pragma once

#include <uuid/uuid.h>

#include "Foundation/SystemLibrary.h"

// libuuid, opened at the first id the client draws rather than when it starts: the first frames
// draw none. The uuid_* functions the client calls are defined beside this (UuidFunctions.cpp) and
// forward to the table.
// clang-format off
#define UUID_FUNCTION_NAMES(F) \
    F(uuid_generate_random) \
    F(uuid_generate_time)
// clang-format on

struct UuidFunctions {
    UUID_FUNCTION_NAMES(SYSTEM_LIBRARY_FUNCTION)
};

// Loaded and resolved at the first call (from any thread); null when the library cannot be loaded
// or lacks one of the functions (logged once).
const UuidFunctions* uuidLibrary();

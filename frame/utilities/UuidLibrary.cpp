#include "utilities/UuidLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libuuid.so.1";

bool resolveAll(const SystemLibrary& library, UuidFunctions& functions) {
    bool resolved = true;
    UUID_FUNCTION_NAMES(SYSTEM_LIBRARY_RESOLVE)
    return resolved;
}

}  // namespace

const UuidFunctions* uuidLibrary() { return SystemLibrary::table(kLibraryName, &resolveAll); }

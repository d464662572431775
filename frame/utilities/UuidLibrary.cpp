#include "utilities/UuidLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libuuid.so.1";

bool resolveAll(const SystemLibrary& library, UuidFunctions& f) {
    bool resolved = true;
#define UUID_RESOLVE(name) resolved = library.resolve(#name, f.name) && resolved;
    UUID_FUNCTION_NAMES(UUID_RESOLVE)
#undef UUID_RESOLVE
    return resolved;
}

}  // namespace

const UuidFunctions* uuidLibrary() {
    static const SystemLibrary library(kLibraryName);
    static UuidFunctions functions{};
    static const bool resolved = resolveAll(library, functions);
    return resolved ? &functions : nullptr;
}

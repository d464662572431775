#include "support/zip_support/MinizipLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libminizip.so.1";

bool resolveAll(const SystemLibrary& library, MinizipFunctions& functions) {
    bool resolved = true;
    MINIZIP_FUNCTION_NAMES(SYSTEM_LIBRARY_RESOLVE)
    return resolved;
}

}  // namespace

const MinizipFunctions* minizipLibrary() { return SystemLibrary::table(kLibraryName, &resolveAll); }

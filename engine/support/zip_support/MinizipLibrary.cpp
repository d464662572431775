#include "support/zip_support/MinizipLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libminizip.so.1";

bool resolveAll(const SystemLibrary& library, MinizipFunctions& f) {
    bool resolved = true;
#define MINIZIP_RESOLVE(name) resolved = library.resolve(#name, f.name) && resolved;
    MINIZIP_FUNCTION_NAMES(MINIZIP_RESOLVE)
#undef MINIZIP_RESOLVE
    return resolved;
}

}  // namespace

const MinizipFunctions* minizipLibrary() {
    static const SystemLibrary library(kLibraryName);
    static MinizipFunctions functions{};
    static const bool resolved = resolveAll(library, functions);
    return resolved ? &functions : nullptr;
}

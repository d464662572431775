#include "CoreGraphics/CairoLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libcairo.so.2";

bool resolveAll(const SystemLibrary& library, CairoFunctions& functions) {
    bool resolved = true;
    CAIRO_FUNCTION_NAMES(SYSTEM_LIBRARY_RESOLVE)
    return resolved;
}

}  // namespace

const CairoFunctions* cairoLibrary() { return SystemLibrary::table(kLibraryName, &resolveAll); }

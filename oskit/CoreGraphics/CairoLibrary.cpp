#include "CoreGraphics/CairoLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libcairo.so.2";

bool resolveAll(const SystemLibrary& library, CairoFunctions& f) {
    bool resolved = true;
#define CAIRO_RESOLVE(name) resolved = library.resolve(#name, f.name) && resolved;
    CAIRO_FUNCTION_NAMES(CAIRO_RESOLVE)
#undef CAIRO_RESOLVE
    return resolved;
}

}  // namespace

const CairoFunctions* cairoLibrary() {
    static const SystemLibrary library(kLibraryName);
    static CairoFunctions functions{};
    static const bool resolved = resolveAll(library, functions);
    return resolved ? &functions : nullptr;
}

#include "UIKit/FreeTypeLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libfreetype.so.6";

bool resolveAll(const SystemLibrary& library, FreeTypeFunctions& f) {
    bool resolved = true;
#define FREETYPE_RESOLVE(name) resolved = library.resolve(#name, f.name) && resolved;
    FREETYPE_FUNCTION_NAMES(FREETYPE_RESOLVE)
#undef FREETYPE_RESOLVE
    return resolved;
}

}  // namespace

const FreeTypeFunctions* freeTypeLibrary() {
    static const SystemLibrary library(kLibraryName);
    static FreeTypeFunctions functions{};
    static const bool resolved = resolveAll(library, functions);
    return resolved ? &functions : nullptr;
}

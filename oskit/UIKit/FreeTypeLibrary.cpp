#include "UIKit/FreeTypeLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libfreetype.so.6";

bool resolveAll(const SystemLibrary& library, FreeTypeFunctions& functions) {
    bool resolved = true;
    FREETYPE_FUNCTION_NAMES(SYSTEM_LIBRARY_RESOLVE)
    return resolved;
}

}  // namespace

const FreeTypeFunctions* freeTypeLibrary() { return SystemLibrary::table(kLibraryName, &resolveAll); }

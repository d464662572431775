#include "UIKit/FontconfigLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libfontconfig.so.1";

bool resolveAll(const SystemLibrary& library, FontconfigFunctions& functions) {
    bool resolved = true;
    FONTCONFIG_FUNCTION_NAMES(SYSTEM_LIBRARY_RESOLVE)
    return resolved;
}

}  // namespace

const FontconfigFunctions* fontconfigLibrary() { return SystemLibrary::table(kLibraryName, &resolveAll); }

#include "UIKit/FontconfigLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the interface its headers declare, with its ABI version.
const char kLibraryName[] = "libfontconfig.so.1";

bool resolveAll(const SystemLibrary& library, FontconfigFunctions& f) {
    bool resolved = true;
#define FONTCONFIG_RESOLVE(name) resolved = library.resolve(#name, f.name) && resolved;
    FONTCONFIG_FUNCTION_NAMES(FONTCONFIG_RESOLVE)
#undef FONTCONFIG_RESOLVE
    return resolved;
}

}  // namespace

const FontconfigFunctions* fontconfigLibrary() {
    static const SystemLibrary library(kLibraryName);
    static FontconfigFunctions functions{};
    static const bool resolved = resolveAll(library, functions);
    return resolved ? &functions : nullptr;
}

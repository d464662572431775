#include "Audio/OpenALLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of OpenAL Soft for the interface its headers declare.
const char kLibraryName[] = "libopenal.so.1";

bool resolveAll(const SystemLibrary& library, OpenALFunctions& f) {
    bool resolved = true;
#define OPENAL_RESOLVE(name) resolved = library.resolve(#name, f.name) && resolved;
    OPENAL_FUNCTION_NAMES(OPENAL_RESOLVE)
#undef OPENAL_RESOLVE
    return resolved;
}

}  // namespace

const OpenALFunctions* openALLibrary() {
    static const SystemLibrary library(kLibraryName);
    static OpenALFunctions functions{};
    static const bool resolved = resolveAll(library, functions);
    return resolved ? &functions : nullptr;
}

#include "Audio/OpenALLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of OpenAL Soft for the interface its headers declare.
const char kLibraryName[] = "libopenal.so.1";

bool resolveAll(const SystemLibrary& library, OpenALFunctions& functions) {
    bool resolved = true;
    OPENAL_FUNCTION_NAMES(SYSTEM_LIBRARY_RESOLVE)
    return resolved;
}

}  // namespace

const OpenALFunctions* openALLibrary() { return SystemLibrary::table(kLibraryName, &resolveAll); }

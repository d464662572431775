#include "Audio/SoundFileLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of libsndfile for the interface its header declares.
const char kLibraryName[] = "libsndfile.so.1";

bool resolveAll(const SystemLibrary& library, SoundFileFunctions& functions) {
    bool resolved = true;
    SOUND_FILE_FUNCTION_NAMES(SYSTEM_LIBRARY_RESOLVE)
    return resolved;
}

}  // namespace

const SoundFileFunctions* soundFileLibrary() { return SystemLibrary::table(kLibraryName, &resolveAll); }

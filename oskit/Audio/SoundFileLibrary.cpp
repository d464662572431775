#include "Audio/SoundFileLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of libsndfile for the interface its header declares.
const char kLibraryName[] = "libsndfile.so.1";

bool resolveAll(const SystemLibrary& library, SoundFileFunctions& f) {
    bool resolved = true;
#define SOUND_FILE_RESOLVE(name) resolved = library.resolve(#name, f.name) && resolved;
    SOUND_FILE_FUNCTION_NAMES(SOUND_FILE_RESOLVE)
#undef SOUND_FILE_RESOLVE
    return resolved;
}

}  // namespace

const SoundFileFunctions* soundFileLibrary() {
    static const SystemLibrary library(kLibraryName);
    static SoundFileFunctions functions{};
    static const bool resolved = resolveAll(library, functions);
    return resolved ? &functions : nullptr;
}

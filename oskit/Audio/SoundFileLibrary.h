#pragma once

#include <sndfile.h>

#include "Foundation/SystemLibrary.h"

// libsndfile, opened at the first sound file the client reads rather than when it starts: nothing
// before the first frames decodes a sound, and the library would otherwise be loaded and relocated
// at start with its codecs' libraries (FLAC, Vorbis, Opus, MPEG). The sf_* functions the client
// calls are defined beside this (SoundFileFunctions.cpp) and forward to the table.
// clang-format off
#define SOUND_FILE_FUNCTION_NAMES(F) \
    F(sf_open) \
    F(sf_close) \
    F(sf_error) \
    F(sf_command) \
    F(sf_seek) \
    F(sf_read_raw) \
    F(sf_readf_short)
// clang-format on

struct SoundFileFunctions {
    SOUND_FILE_FUNCTION_NAMES(SYSTEM_LIBRARY_FUNCTION)
};

// Loaded and resolved at the first call (from any thread); null when the library cannot be loaded
// or lacks one of the functions (logged once).
const SoundFileFunctions* soundFileLibrary();

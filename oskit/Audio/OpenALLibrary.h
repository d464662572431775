#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include "Foundation/SystemLibrary.h"

// OpenAL Soft, opened at the first audio call rather than when the process starts: nothing before
// the first frames plays a sound, and the library would otherwise be loaded and relocated at start
// with the back ends it links. The al* and alc* functions the client calls are defined beside this
// (OpenALFunctions.cpp) and forward to the table, so every caller keeps OpenAL's own interface.
// clang-format off
#define OPENAL_FUNCTION_NAMES(F) \
    F(alGetError) \
    F(alGenSources) \
    F(alDeleteSources) \
    F(alSourcei) \
    F(alSourcef) \
    F(alSource3f) \
    F(alGetSourcei) \
    F(alGetSourcef) \
    F(alGetSource3f) \
    F(alSourcePlay) \
    F(alSourcePause) \
    F(alSourceStop) \
    F(alSourceRewind) \
    F(alSourceQueueBuffers) \
    F(alSourceUnqueueBuffers) \
    F(alGenBuffers) \
    F(alDeleteBuffers) \
    F(alBufferData) \
    F(alListenerf) \
    F(alGetListenerf) \
    F(alcOpenDevice) \
    F(alcCloseDevice) \
    F(alcCreateContext) \
    F(alcDestroyContext) \
    F(alcMakeContextCurrent) \
    F(alcGetCurrentContext) \
    F(alcIsExtensionPresent) \
    F(alcGetProcAddress)
// clang-format on

struct OpenALFunctions {
    OPENAL_FUNCTION_NAMES(SYSTEM_LIBRARY_FUNCTION)
};

// Loaded and resolved at the first call (from any thread); null when the library cannot be loaded
// or lacks one of the functions (logged once).
const OpenALFunctions* openALLibrary();

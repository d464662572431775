#pragma once

#include <fontconfig/fontconfig.h>

#include "Foundation/SystemLibrary.h"

// fontconfig, opened at the first font the client looks up rather than when the process starts:
// the first frames draw no text, and fontconfig would otherwise be loaded and relocated at start.
// The Fc* functions the font registry calls are defined beside this (FontconfigFunctions.cpp) and
// forward to the table.
// clang-format off
#define FONTCONFIG_FUNCTION_NAMES(F) \
    F(FcInit) \
    F(FcFini) \
    F(FcConfigAppFontAddFile) \
    F(FcPatternCreate) \
    F(FcPatternDestroy) \
    F(FcPatternAddString) \
    F(FcPatternAddInteger) \
    F(FcPatternGetString) \
    F(FcPatternGetInteger) \
    F(FcPatternGetCharSet) \
    F(FcConfigSubstitute) \
    F(FcDefaultSubstitute) \
    F(FcFontMatch) \
    F(FcFontSort) \
    F(FcFontSetDestroy) \
    F(FcCharSetHasChar)
// clang-format on

struct FontconfigFunctions {
    FONTCONFIG_FUNCTION_NAMES(SYSTEM_LIBRARY_FUNCTION)
};

// Loaded and resolved at the first call (from any thread); null when the library cannot be loaded
// or lacks one of the functions (logged once).
const FontconfigFunctions* fontconfigLibrary();

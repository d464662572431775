#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "Foundation/SystemLibrary.h"

// FreeType, opened at the first font the client loads rather than when the process starts: the
// first frames draw no text, and FreeType would otherwise be loaded and relocated at start with the
// libraries it links. The FT_* functions the string drawing calls are defined beside this
// (FreeTypeFunctions.cpp) and forward to the table.
// clang-format off
#define FREETYPE_FUNCTION_NAMES(F) \
    F(FT_Init_FreeType) \
    F(FT_Done_FreeType) \
    F(FT_New_Face) \
    F(FT_Done_Face) \
    F(FT_Set_Char_Size) \
    F(FT_Get_Char_Index) \
    F(FT_Get_Postscript_Name) \
    F(FT_Load_Glyph) \
    F(FT_Get_Glyph) \
    F(FT_Glyph_Copy) \
    F(FT_Glyph_Stroke) \
    F(FT_Glyph_To_Bitmap) \
    F(FT_Done_Glyph) \
    F(FT_Stroker_New) \
    F(FT_Stroker_Set) \
    F(FT_Stroker_Done)
// clang-format on

struct FreeTypeFunctions {
    FREETYPE_FUNCTION_NAMES(SYSTEM_LIBRARY_FUNCTION)
};

// Loaded and resolved at the first call (from any thread); null when the library cannot be loaded
// or lacks one of the functions (logged once).
const FreeTypeFunctions* freeTypeLibrary();

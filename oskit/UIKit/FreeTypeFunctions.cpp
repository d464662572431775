// The FreeType functions the string drawing calls, forwarding to the library that
// freeTypeLibrary() opens at the first of them. Without the library the first call fails as
// FreeType fails to open a resource, and nothing else is reached.
#include "UIKit/FreeTypeLibrary.h"

#include "Foundation/SystemLibrary.h"

typedef FreeTypeFunctions FT;

extern "C" {

FT_Error FT_Init_FreeType(FT_Library* alibrary) {
    return callOr(freeTypeLibrary(), &FT::FT_Init_FreeType, FT_Error(FT_Err_Cannot_Open_Resource), alibrary);
}

FT_Error FT_Done_FreeType(FT_Library library) {
    return callOr(freeTypeLibrary(), &FT::FT_Done_FreeType, FT_Error(FT_Err_Cannot_Open_Resource), library);
}

FT_Error FT_New_Face(FT_Library library, const char* filepathname, FT_Long face_index, FT_Face* aface) {
    return callOr(freeTypeLibrary(), &FT::FT_New_Face, FT_Error(FT_Err_Cannot_Open_Resource), library, filepathname,
                  face_index, aface);
}

FT_Error FT_Done_Face(FT_Face face) {
    return callOr(freeTypeLibrary(), &FT::FT_Done_Face, FT_Error(FT_Err_Cannot_Open_Resource), face);
}

FT_Error FT_Set_Char_Size(FT_Face face, FT_F26Dot6 char_width, FT_F26Dot6 char_height, FT_UInt horz_resolution,
                          FT_UInt vert_resolution) {
    return callOr(freeTypeLibrary(), &FT::FT_Set_Char_Size, FT_Error(FT_Err_Cannot_Open_Resource), face, char_width,
                  char_height, horz_resolution, vert_resolution);
}

FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong charcode) {
    return callOr(freeTypeLibrary(), &FT::FT_Get_Char_Index, FT_UInt(0), face, charcode);
}

const char* FT_Get_Postscript_Name(FT_Face face) {
    return callOr(freeTypeLibrary(), &FT::FT_Get_Postscript_Name, static_cast<const char*>(nullptr), face);
}

FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyph_index, FT_Int32 load_flags) {
    return callOr(freeTypeLibrary(), &FT::FT_Load_Glyph, FT_Error(FT_Err_Cannot_Open_Resource), face, glyph_index,
                  load_flags);
}

FT_Error FT_Get_Glyph(FT_GlyphSlot slot, FT_Glyph* aglyph) {
    return callOr(freeTypeLibrary(), &FT::FT_Get_Glyph, FT_Error(FT_Err_Cannot_Open_Resource), slot, aglyph);
}

FT_Error FT_Glyph_Copy(FT_Glyph source, FT_Glyph* target) {
    return callOr(freeTypeLibrary(), &FT::FT_Glyph_Copy, FT_Error(FT_Err_Cannot_Open_Resource), source, target);
}

FT_Error FT_Glyph_Stroke(FT_Glyph* pglyph, FT_Stroker stroker, FT_Bool destroy) {
    return callOr(freeTypeLibrary(), &FT::FT_Glyph_Stroke, FT_Error(FT_Err_Cannot_Open_Resource), pglyph, stroker,
                  destroy);
}

FT_Error FT_Glyph_To_Bitmap(FT_Glyph* the_glyph, FT_Render_Mode render_mode, const FT_Vector* origin, FT_Bool destroy) {
    return callOr(freeTypeLibrary(), &FT::FT_Glyph_To_Bitmap, FT_Error(FT_Err_Cannot_Open_Resource), the_glyph,
                  render_mode, origin, destroy);
}

void FT_Done_Glyph(FT_Glyph glyph) { callIfLoaded(freeTypeLibrary(), &FT::FT_Done_Glyph, glyph); }

FT_Error FT_Stroker_New(FT_Library library, FT_Stroker* astroker) {
    return callOr(freeTypeLibrary(), &FT::FT_Stroker_New, FT_Error(FT_Err_Cannot_Open_Resource), library, astroker);
}

void FT_Stroker_Set(FT_Stroker stroker, FT_Fixed radius, FT_Stroker_LineCap line_cap, FT_Stroker_LineJoin line_join,
                    FT_Fixed miter_limit) {
    callIfLoaded(freeTypeLibrary(), &FT::FT_Stroker_Set, stroker, radius, line_cap, line_join, miter_limit);
}

void FT_Stroker_Done(FT_Stroker stroker) { callIfLoaded(freeTypeLibrary(), &FT::FT_Stroker_Done, stroker); }

}  // extern "C"

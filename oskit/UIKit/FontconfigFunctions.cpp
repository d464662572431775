// The fontconfig functions the font registry calls, forwarding to the library that
// fontconfigLibrary() opens at the first of them. Without the library initialisation fails, no
// pattern is made and no font matches.
#include "UIKit/FontconfigLibrary.h"

#include "Foundation/SystemLibrary.h"

typedef FontconfigFunctions Fc;

extern "C" {

FcBool FcInit() { return callOr(fontconfigLibrary(), &Fc::FcInit, FcBool(FcFalse)); }

void FcFini() { callIfLoaded(fontconfigLibrary(), &Fc::FcFini); }

FcBool FcConfigAppFontAddFile(FcConfig* config, const FcChar8* file) {
    return callOr(fontconfigLibrary(), &Fc::FcConfigAppFontAddFile, FcBool(FcFalse), config, file);
}

FcPattern* FcPatternCreate() {
    return callOr(fontconfigLibrary(), &Fc::FcPatternCreate, static_cast<FcPattern*>(nullptr));
}

void FcPatternDestroy(FcPattern* p) { callIfLoaded(fontconfigLibrary(), &Fc::FcPatternDestroy, p); }

FcBool FcPatternAddString(FcPattern* p, const char* object, const FcChar8* s) {
    return callOr(fontconfigLibrary(), &Fc::FcPatternAddString, FcBool(FcFalse), p, object, s);
}

FcBool FcPatternAddInteger(FcPattern* p, const char* object, int i) {
    return callOr(fontconfigLibrary(), &Fc::FcPatternAddInteger, FcBool(FcFalse), p, object, i);
}

FcResult FcPatternGetString(const FcPattern* p, const char* object, int n, FcChar8** s) {
    return callOr(fontconfigLibrary(), &Fc::FcPatternGetString, FcResultNoMatch, p, object, n, s);
}

FcResult FcPatternGetInteger(const FcPattern* p, const char* object, int n, int* i) {
    return callOr(fontconfigLibrary(), &Fc::FcPatternGetInteger, FcResultNoMatch, p, object, n, i);
}

FcResult FcPatternGetCharSet(const FcPattern* p, const char* object, int n, FcCharSet** c) {
    return callOr(fontconfigLibrary(), &Fc::FcPatternGetCharSet, FcResultNoMatch, p, object, n, c);
}

FcBool FcConfigSubstitute(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    return callOr(fontconfigLibrary(), &Fc::FcConfigSubstitute, FcBool(FcFalse), config, p, kind);
}

void FcDefaultSubstitute(FcPattern* pattern) { callIfLoaded(fontconfigLibrary(), &Fc::FcDefaultSubstitute, pattern); }

FcPattern* FcFontMatch(FcConfig* config, FcPattern* p, FcResult* result) {
    return callOr(fontconfigLibrary(), &Fc::FcFontMatch, static_cast<FcPattern*>(nullptr), config, p, result);
}

FcFontSet* FcFontSort(FcConfig* config, FcPattern* p, FcBool trim, FcCharSet** csp, FcResult* result) {
    return callOr(fontconfigLibrary(), &Fc::FcFontSort, static_cast<FcFontSet*>(nullptr), config, p, trim, csp, result);
}

void FcFontSetDestroy(FcFontSet* s) { callIfLoaded(fontconfigLibrary(), &Fc::FcFontSetDestroy, s); }

FcBool FcCharSetHasChar(const FcCharSet* fcs, FcChar32 ucs4) {
    return callOr(fontconfigLibrary(), &Fc::FcCharSetHasChar, FcBool(FcFalse), fcs, ucs4);
}

}  // extern "C"

#include "Regex/PcreLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the 8-bit library the header declares; its functions carry the width.
const char kLibraryName[] = "libpcre2-8.so.0";

bool resolveAll(const SystemLibrary& library, PcreFunctions& f) {
    return library.resolve("pcre2_compile_8", f.compile) && library.resolve("pcre2_code_free_8", f.codeFree) &&
           library.resolve("pcre2_match_data_create_from_pattern_8", f.matchDataCreate) &&
           library.resolve("pcre2_match_data_free_8", f.matchDataFree) && library.resolve("pcre2_match_8", f.match);
}

}  // namespace

const PcreFunctions* pcreLibrary() { return SystemLibrary::table(kLibraryName, &resolveAll); }

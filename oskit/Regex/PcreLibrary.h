#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

// PCRE2, opened at the first pattern the client builds rather than when it starts: nothing before
// the first frames matches a pattern. The functions the client calls, under names of their own.
struct PcreFunctions {
    decltype(&pcre2_compile) compile;
    decltype(&pcre2_code_free) codeFree;
    decltype(&pcre2_match_data_create_from_pattern) matchDataCreate;
    decltype(&pcre2_match_data_free) matchDataFree;
    decltype(&pcre2_match) match;
};

// Null when the library cannot be loaded or lacks one of the functions (logged once).
const PcreFunctions* pcreLibrary();

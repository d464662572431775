#include "Regex/RegexMatcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

RegexMatcher::RegexMatcher(const std::string& pattern) : code_(nullptr) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), pattern.size(),
                          PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
}

RegexMatcher::~RegexMatcher() {
    if (code_) pcre2_code_free(code_);
}

int RegexMatcher::search(const char* text) const {
    if (!code_ || !text) return -1;
    pcre2_match_data* match = pcre2_match_data_create_from_pattern(code_, nullptr);
    if (!match) return -1;
    const int result =
        pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text), PCRE2_ZERO_TERMINATED, 0, 0, match, nullptr);
    pcre2_match_data_free(match);
    if (result >= 0) return 1;
    return result == PCRE2_ERROR_NOMATCH ? 0 : -1;
}

#include "Regex/RegexMatcher.h"

#include "Regex/PcreLibrary.h"

RegexMatcher::RegexMatcher(const std::string& pattern) : code_(nullptr) {
    const PcreFunctions* pcre = pcreLibrary();
    if (!pcre) return;
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre->compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), pattern.size(),
                          PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
}

RegexMatcher::~RegexMatcher() {
    if (code_) pcreLibrary()->codeFree(code_);
}

int RegexMatcher::search(const char* text) const {
    if (!code_ || !text) return -1;
    const PcreFunctions* pcre = pcreLibrary();
    pcre2_match_data* match = pcre->matchDataCreate(code_, nullptr);
    if (!match) return -1;
    const int result =
        pcre->match(code_, reinterpret_cast<PCRE2_SPTR>(text), PCRE2_ZERO_TERMINATED, 0, 0, match, nullptr);
    pcre->matchDataFree(match);
    if (result >= 0) return 1;
    return result == PCRE2_ERROR_NOMATCH ? 0 : -1;
}

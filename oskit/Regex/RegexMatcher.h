#pragma once

#include <string>

struct pcre2_real_code_8;

// A regular expression in Perl syntax over UTF-8 text: built once from its pattern (case-sensitive,
// no flags), then searched in texts. Invalid UTF-8 in a text never matches but ends no search.
class RegexMatcher {
public:
    explicit RegexMatcher(const std::string& pattern);
    ~RegexMatcher();
    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;

    // False when the pattern did not compile.
    bool isValid() const { return code_ != nullptr; }
    // 1 when the NUL-terminated text holds a match anywhere, 0 when not, -1 on an error.
    int search(const char* text) const;

private:
    pcre2_real_code_8* code_;
};

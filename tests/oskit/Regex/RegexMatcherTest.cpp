#include "Regex/RegexMatcher.h"

#include <gtest/gtest.h>

namespace {

TEST(RegexMatcherTest, SearchesAnywhereByCharacters) {
    struct Case {
        const char* pattern;
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"ab|cd", "xxcdxx", 1},
        {"ab|cd", "AB", 0},
        {"^ab", "cab", 0},
        {"a.c",
         "a\xe4\xb8\xad"
         "c",
         1},  // one dot, one multi-byte character
        {"a..c",
         "a\xe4\xb8\xad"
         "c",
         0},
        {"[\xe4\xb8\xad]", "\xe4\xb8\xae", 0},
        {"x", "\xc3 x", 1},
    };
    for (const Case& c : cases) {
        RegexMatcher matcher(c.pattern);
        ASSERT_TRUE(matcher.isValid()) << c.pattern;
        EXPECT_EQ(c.result, matcher.search(c.text)) << c.pattern << " in " << c.text;
    }
}

TEST(RegexMatcherTest, InvalidPatternReportsErrors) {
    RegexMatcher matcher("(a");
    EXPECT_FALSE(matcher.isValid());
    EXPECT_EQ(-1, matcher.search("a"));
    EXPECT_EQ(-1, RegexMatcher("a").search(nullptr));
}

}  // namespace

#include "BlackWords.h"

#include "TableBundle.h"

#include <gtest/gtest.h>

namespace {

TEST(BlackWordsTest, UnloadedListRefusesEveryText) {
    BlackWordsFilter filter;
    EXPECT_EQ(1, filter.contains(""));
    EXPECT_EQ(1, filter.contains("hello"));
    EXPECT_EQ(0, filter.load("zconfig/no_such_list.txt"));
    EXPECT_FALSE(filter.isLoaded());

    // A list that does not decipher leaves the filter unloaded, though the file was read.
    TableBundle::writeRaw("zconfig/plain_list.txt", "word");
    EXPECT_EQ(1, filter.load("zconfig/plain_list.txt"));
    EXPECT_FALSE(filter.isLoaded());
    EXPECT_EQ(1, filter.contains("hello"));
}

TEST(BlackWordsTest, MatchesInsideTextsCaseSensitiveAndByWholeCharacters) {
    TableBundle::writeRaw("zconfig/list.txt",
                          TableBundle::encipher("fool|rogue|\xe5\x9d\x8f\xe4\xba\xba|[\xe6\x81\xb6\xe9\xac\xbc]"));
    BlackWordsFilter filter;
    ASSERT_EQ(1, filter.load("zconfig/list.txt"));
    ASSERT_TRUE(filter.isLoaded());

    struct Case {
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"a rogueish name", 1},
        {"foolish", 1},
        {"ROGUE", 0},
        {"", 0},
        {"plain knight", 0},
        {"\xe4\xbd\xa0\xe5\x9d\x8f\xe4\xba\xba\xe5\x95\x8a", 1},  // the listed two-character word inside others
        {"\xe5\x9d\x8f\xe8\x9b\x8b", 0},                          // only its first character
        {"\xe9\xac\xbc\xe5\xad\x90", 1},                          // a listed single character
        // Characters that share bytes with the listed one but are other characters.
        {"\xe6\x81\xb5\xe9\xac\xbd", 0},
        {"\xff\xfe rogue", 1},  // invalid bytes do not hide a match
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, filter.contains(c.text)) << c.text;

    EXPECT_EQ(0, filter.load("zconfig/list.txt"));
    EXPECT_EQ(1, filter.contains("fool"));
}

TEST(BlackWordsTest, BrokenPatternLetsTextsPass) {
    TableBundle::writeRaw("zconfig/broken_list.txt", TableBundle::encipher("(unclosed|word"));
    BlackWordsFilter filter;
    ASSERT_EQ(1, filter.load("zconfig/broken_list.txt"));
    EXPECT_EQ(0, filter.contains("word"));
}

}  // namespace

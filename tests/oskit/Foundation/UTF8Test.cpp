#include "Foundation/UTF8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UTF8Test, CountsAndCutsWholeCharactersAndReadsAMalformedByteAsOne) {
    const struct {
        std::string text;
        size_t characters;
        size_t utf16;
        size_t afterTwo;       // bytes of the first two characters
        size_t backFromThree;  // the character start at or before byte 3
        std::string valid;
    } cases[] = {
        {"", 0, 0, 0, 0, ""},
        {"abc", 3, 3, 2, 3, "abc"},
        {"\xE4\xB8\xAD\xE6\x96\x87", 2, 2, 6, 3, "\xE4\xB8\xAD\xE6\x96\x87"},
        {"\xF0\x9F\x98\x80z", 2, 3, 5, 0, "\xF0\x9F\x98\x80z"},
        {"\xC3\x41z", 3, 3, 2, 3, "\xC3\x83\x41z"},                  // a cut sequence keeps the letter after it
        {"\x80z\xE4\xB8", 4, 4, 2, 3, "\xC2\x80z\xC3\xA4\xC2\xB8"},  // stray and cut bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8::characterCount(c.text), c.characters);
        EXPECT_EQ(utf8::utf16Length(c.text), c.utf16);
        EXPECT_EQ(utf8::offsetAfterCharacters(c.text, 2), c.afterTwo);
        EXPECT_EQ(utf8::offsetAfterCharacters(c.text, 99), c.text.size());
        EXPECT_EQ(utf8::boundaryAtOrBefore(c.text, 3), std::min(c.backFromThree, c.text.size()));
        EXPECT_EQ(utf8::valid(c.text), c.valid);
        EXPECT_EQ(utf8::offsetOfUTF16(c.text, c.utf16), c.text.size());
    }
    // A UTF-16 position inside a surrogate pair lands after the whole character.
    EXPECT_EQ(utf8::offsetOfUTF16("\xF0\x9F\x98\x80z", 1), 4u);
    EXPECT_EQ(utf8::characterAt("\xE4\xB8\xAD", 0).codepoint, U'\x4E2D');
}

}  // namespace

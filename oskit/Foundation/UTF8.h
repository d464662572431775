#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reading UTF-8 text, in one place for every part that counts, cuts or decodes characters.
namespace utf8 {

// One character of UTF-8 text: its code point and the bytes it takes. A malformed or cut
// sequence is one byte long and not valid; its code point is then that byte.
struct Character {
    char32_t codepoint = 0;
    size_t length = 1;
    bool valid = false;
};

// The character starting at offset, which must be inside the text.
Character characterAt(std::string_view text, size_t offset);
// The number of characters, a malformed byte counting as one.
size_t characterCount(std::string_view text);
// The text with each malformed byte read as the Latin-1 character of that value.
std::string valid(std::string_view text);
// The UTF-16 code units of the text: two for a character beyond the basic plane, one for any
// other and for a malformed byte.
size_t utf16Length(std::string_view text);
// The byte offset of a position counted in UTF-16 code units, clamped to the text's end.
size_t offsetOfUTF16(std::string_view text, size_t units);
// The byte offset after the first count characters, clamped to the text's end.
size_t offsetAfterCharacters(std::string_view text, size_t count);
// The last offset not past the given one (nor past the end) where a character starts.
size_t boundaryAtOrBefore(std::string_view text, size_t offset);

}  // namespace utf8

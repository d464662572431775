#include "Foundation/UTF8.h"

#include <glib.h>

#include <algorithm>

namespace utf8 {

Character characterAt(std::string_view text, size_t offset) {
    const char* start = text.data() + offset;
    const gunichar decoded = g_utf8_get_char_validated(start, gssize(text.size() - offset));
    if (decoded == gunichar(-1) || decoded == gunichar(-2)) {
        return Character{static_cast<unsigned char>(*start), 1, false};
    }
    return Character{decoded, size_t(g_unichar_to_utf8(decoded, nullptr)), true};
}

size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += characterAt(text, i).length) {
        ++count;
    }
    return count;
}

namespace {

size_t unitsOf(const Character& c) { return c.valid && c.codepoint > 0xFFFF ? 2 : 1; }

}  // namespace

size_t utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const Character c = characterAt(text, i);
        units += unitsOf(c);
        i += c.length;
    }
    return units;
}

size_t offsetOfUTF16(std::string_view text, size_t units) {
    size_t i = 0;
    while (i < text.size() && units > 0) {
        const Character c = characterAt(text, i);
        units -= std::min(units, unitsOf(c));
        i += c.length;
    }
    return i;
}

size_t offsetAfterCharacters(std::string_view text, size_t count) {
    size_t i = 0;
    for (; i < text.size() && count > 0; --count) {
        i += characterAt(text, i).length;
    }
    return i;
}

std::string valid(std::string_view text) {
    if (g_utf8_validate(text.data(), gssize(text.size()), nullptr)) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size();) {
        const Character c = characterAt(text, i);
        char bytes[6];
        out.append(bytes, size_t(g_unichar_to_utf8(c.codepoint, bytes)));
        i += c.length;
    }
    return out;
}

size_t boundaryAtOrBefore(std::string_view text, size_t offset) {
    size_t boundary = 0;
    for (size_t i = 0; i < text.size() && i <= offset; i += characterAt(text, i).length) {
        boundary = i;
    }
    return offset >= text.size() ? text.size() : boundary;
}

}  // namespace utf8

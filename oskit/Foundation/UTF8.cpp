#include "Foundation/UTF8.h"

#include <glib.h>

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

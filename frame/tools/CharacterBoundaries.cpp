#include "tools/CharacterBoundaries.h"

#include <algorithm>

std::vector<std::size_t> characterBoundaries(const std::string& text) {
    std::vector<std::size_t> bounds{0};
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 && c < 0xC0) {
            ++i;
            continue;
        }
        std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        i = std::min(text.size(), i + length);
        bounds.push_back(i);
    }
    return bounds;
}

#include "TextFilling.h"

std::string fillPlaceholders(std::string text, const std::vector<std::string>& values) {
    size_t position = 0;
    for (const std::string& value : values) {
        const size_t mark = text.find('#', position);
        if (mark == std::string::npos) break;
        text.replace(mark, 3, value);
        position = mark + value.size();
    }
    return text;
}

#include "tools/NumberFormat.h"

#include <cstdio>
#include <cstring>

bool formatIntegers(const std::string& format, const std::vector<int>& values, std::string& out) {
    std::string result;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            result += format[i];
            continue;
        }
        std::size_t end = i + 1;
        if (end < format.size() && format[end] == '%') {
            result += '%';
            i = end;
            continue;
        }
        while (end < format.size() && std::strchr("-+ 0#", format[end])) {
            ++end;
        }
        while (end < format.size() && format[end] >= '0' && format[end] <= '9') {
            ++end;
        }
        if (end >= format.size() || !std::strchr("diu", format[end]) || next >= values.size() || end - i > 8) {
            return false;
        }
        char spec[16];
        char piece[64];
        std::snprintf(spec, sizeof spec, "%.*s", static_cast<int>(end - i + 1), format.c_str() + i);
        std::snprintf(piece, sizeof piece, spec, values[next++]);
        result += piece;
        i = end;
    }
    out = result;
    return true;
}

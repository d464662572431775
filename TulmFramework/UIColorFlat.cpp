#include "UIColorFlat.h"

#include <cctype>
#include <cstdint>

UIColorRGBA UIColorFlat::colorFromHexCode(const std::string& code) {
    std::string digits;
    for (char c : code)
        if (c != '#') digits += c;
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    if (digits.empty() || digits.size() > 8) return UIColorClear;
    uint32_t value = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return UIColorClear;
        value =
            value * 16 + uint32_t(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    auto channel = [value](int shift) { return CGFloat((value >> shift) & 0xFF) / 255; };
    return UIColorRGBA{channel(24), channel(16), channel(8), channel(0)};
}

UIColorRGBA UIColorFlat::blendedColorWithForegroundColor(UIColorRGBA foreground, UIColorRGBA backgroundColor,
                                                         CGFloat percentBlend) {
    auto mix = [percentBlend](CGFloat f, CGFloat b) { return f * percentBlend + b * (1 - percentBlend); };
    return UIColorRGBA{mix(foreground.red, backgroundColor.red), mix(foreground.green, backgroundColor.green),
                       mix(foreground.blue, backgroundColor.blue), 1};
}

#include "SeptMarkers.h"

bool replaceSeptMarker(std::string& text, int n, const std::string& value) {
    const std::string marker = "#" + std::to_string(n) + "#";
    const size_t at = text.find(marker);
    if (at == std::string::npos) return false;
    text.replace(at, marker.size(), value);
    return true;
}

#pragma once

#include <string>

// The clan texts' placeholders "#1#", "#2#" ...: the first occurrence of marker n gives way to the
// value; a second occurrence stays. False when the text has no such marker.
bool replaceSeptMarker(std::string& text, int n, const std::string& value);

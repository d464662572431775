#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Byte offsets after each UTF-8 character (b[0] = 0); stray continuation bytes are skipped and a
// sequence cut short by the end of the text ends at the text's end.
std::vector<std::size_t> characterBoundaries(const std::string& text);

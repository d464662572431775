#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the bytes to the file; atomically: through a file beside it that replaces the target
// only once complete. False when the file cannot be written.
bool NSDataWriteToFile(const std::vector<std::uint8_t>& bytes, const std::string& path, bool atomically);

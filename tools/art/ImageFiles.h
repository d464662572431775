#pragma once

#include <string>
#include <vector>

#include "ArtList.h"

// Writes one placeholder image per entry at <directory>/<entry name>, making its directories. The
// name tells the format: ".png", ".jpg" / ".jpeg" or ".webp" (lossless), before a ".mine" suffix if
// there is one.
bool writeImages(const std::vector<ArtEntry>& images, const std::string& directory, std::string& error);

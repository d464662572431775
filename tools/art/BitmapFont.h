#pragma once

#include <string>
#include <vector>

#include "ArtList.h"

// Renders the printable ASCII characters of each entry's font (a fontconfig pattern such as
// "DejaVu Sans:bold") at its pixel size and colour with FreeType, and writes the text font
// description <directory>/<name>.fnt with its page image <directory>/<name without .fnt>.png.
bool writeBitmapFonts(const std::vector<ArtEntry>& fonts, const std::string& directory, std::string& error);

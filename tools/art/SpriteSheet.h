#pragma once

#include <string>
#include <vector>

#include "ArtList.h"

// Packs the frames into one texture (power-of-two sides, 2 pixels apart) and writes
// <directory>/<name>.png with the frame-cache property list <directory>/<name>.plist (format 2).
bool writeSpriteSheet(const std::vector<ArtEntry>& frames, const std::string& directory, const std::string& name,
                      std::string& error);

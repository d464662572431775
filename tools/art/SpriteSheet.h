#pragma once

#include <string>
#include <vector>

#include "ArtList.h"

// Packs the frames into the smallest power-of-two texture that holds them 2 pixels apart and writes
// <directory>/<name>.png with the frame-cache property list <directory>/<name>.plist (format 2).
bool writeSpriteSheet(const std::vector<ArtEntry>& frames, const std::string& directory, const std::string& name,
                      std::string& error);

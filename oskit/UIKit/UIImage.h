#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CoreGraphics/CGImage.h"

// The image as PNG file bytes; empty for a null image or when encoding fails.
std::vector<std::uint8_t> UIImagePNGRepresentation(CGImageRef image);

// The device's photo album, here a list kept for the process (the album retains its images).
void UIImageWriteToSavedPhotosAlbum(CGImageRef image);
size_t UIImageSavedPhotosAlbumCount();

#pragma once

#include <cstdint>
#include <string>

namespace devserver {

// A PNG file of a flat banner of one colour (0xRRGGBB) with a darker rim, drawn as the demo bundle's
// art is, and its caption on a plate across its upper part, written as the client writes its labels;
// empty when it cannot be drawn. The middle stays clear: a scrolling notice may pass over it. Main
// thread only (the string drawing's).
std::string captionedPng(int width, int height, uint32_t rgb, const std::string& caption);

}  // namespace devserver

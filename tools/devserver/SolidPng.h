#pragma once

#include <cstdint>
#include <string>

namespace devserver {

// A PNG file of one colour (0xRRGGBB), opaque, as the web endpoints serve pictures.
std::string solidPng(unsigned width, unsigned height, uint32_t rgb);

}  // namespace devserver

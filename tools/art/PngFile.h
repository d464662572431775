#pragma once

#include <string>

#include <cairo.h>

// Writes an image surface (cairo's premultiplied ARGB words) as an 8-bit RGBA PNG with straight
// alpha, the pixels cairo's own writer gives. Its rows are left unfiltered and compressed for
// speed: the client decodes its sheets again after every scene switch, and such a file inflates
// about four times faster than one with the filters cairo picks, for twice the bytes.
bool writePng(cairo_surface_t* surface, const std::string& path);

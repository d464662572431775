#pragma once

#include <cairo.h>

#include "ArtList.h"

// Draws the entry's placeholder at (x, y): a flat rectangle of its colour with a darker border and
// its caption written across, so that a person sees which frame or image is on screen.
void drawPlaceholder(cairo_t* cr, const ArtEntry& entry, double x, double y);

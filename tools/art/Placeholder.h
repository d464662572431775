#pragma once

#include <cairo.h>

#include "ArtList.h"

// Draws the entry's placeholder at (x, y): a flat rectangle of its colour with a darker border and
// its caption written across (none when the caption is empty), so that a person sees which frame
// or image is on screen; a hollow frame is a rim of the colour with nothing inside.
// The caption of a frame that is only a rim, clear inside, for what a page shows through it.
inline constexpr const char* kHollowCaption = "[]";

void drawPlaceholder(cairo_t* cr, const ArtEntry& entry, double x, double y);
// Releases the font caches that cairo and fontconfig keep for the process once drawing is done: the
// art maker's last call. Not for a process that lays out text elsewhere too (the text layout keeps
// cairo fonts and fontconfig for the process's life).
void releaseArtCaches();

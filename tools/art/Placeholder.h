#pragma once

#include <cairo.h>

#include "ArtList.h"

// Draws the entry's placeholder at (x, y): a flat rectangle of its colour with a darker border and
// its caption written across (none when the caption is empty), or the drawing its caption asks
// for; a hollow frame is a rim of the colour with nothing inside.
// The caption of a frame that is only a rim, clear inside, for what a page shows through it.
inline constexpr const char* kHollowCaption = "[]";

// Captions that draw instead of writing on a panel: "@X" a figure in its frame with its initial X,
// "~" a shape on a clear ground (a cloud, a drop, a wave), "^" a land under a sky, "=" an ornamental
// bar, and a caption in double quotes a word alone on a clear ground, as a button's word laid on
// the button's own frame.
inline constexpr char kFigureMark = '@';
inline constexpr char kWordMark = '"';
inline constexpr const char* kShapeCaption = "~";
inline constexpr const char* kLandCaption = "^";
inline constexpr const char* kBarCaption = "=";

void drawPlaceholder(cairo_t* cr, const ArtEntry& entry, double x, double y);
// Releases the font caches that cairo and fontconfig keep for the process once drawing is done: the
// art maker's last call. Not for a process that lays out text elsewhere too (the text layout keeps
// cairo fonts and fontconfig for the process's life).
void releaseArtCaches();

#ifndef ENGINE_CCSTATSGLYPHIMAGE_H
#define ENGINE_CCSTATSGLYPHIMAGE_H

namespace engine {

// The PNG image of the statistics labels' glyphs: 12 x 32 pixel cells holding ".", "/" and the
// digits 0 to 9, from the left.
extern const unsigned char kStatsGlyphImage[];
extern const unsigned int kStatsGlyphImageLength;

}  // namespace engine

#endif

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of an art list: "<name> <width>x<height> #rrggbb [caption]" for frames and images,
// "<name>.fnt <size> #rrggbb <fontconfig pattern>" for bitmap fonts. '#' at the start of a line
// begins a comment. A picture without a caption has nothing written on it, and one whose caption
// reads like a file's name ("avatar_1", "water 3") is refused. A picture's caption "." means a plain panel with nothing
// written on it, "[]" a rim clear inside, "{0123456789}" a character map: each character in its own cell of equal
// width. A size
// "<width>x<height>:<n>" leaves n points clear on the left and on the right of the picture, as a
// sign laid over the end of the text before it (an arrow between two values) has;
// "<width>x<height>:<n>:<t>" leaves t points clear above it too, room that what is laid over the
// picture's row may rise into (a badge hopping over a strip's icon).
struct ArtEntry {
    std::string name;
    int width = 0;
    int height = 0;       // fonts: the pixel size in width and height
    uint32_t colour = 0;  // 0xRRGGBB
    std::string caption;  // empty: nothing written; fonts: the fontconfig pattern
    int clearSides = 0;   // points left clear on the left and on the right
    int clearTop = 0;     // points left clear above
};

enum class ArtListKind { Pictures, Fonts };

// False with "<file>:<line>: reason" when a line does not parse.
bool readArtList(const std::string& path, ArtListKind kind, std::vector<ArtEntry>& entries, std::string& error);

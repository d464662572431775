#pragma once

#include <vector>

struct FrameSize {
    int width = 0;
    int height = 0;
};

struct FramePlace {
    int x = 0;
    int y = 0;
};

// Where the frames of one sprite sheet go: the texture's power-of-two sides and each frame's top
// left corner, in the order the frames were given.
struct SheetLayout {
    int width = 0;
    int height = 0;
    std::vector<FramePlace> places;
};

// Lays the frames out in the smallest power-of-two texture that holds them `gap` pixels apart
// (least area first; of two sizes of one area the squarer, then the wider), placing each
// frame where it leaves the least room unused beside it. False when no texture of at most
// limit x limit holds them.
bool layOutSheet(const std::vector<FrameSize>& frames, int gap, int limit, SheetLayout& layout);

#pragma once

#include <cstdint>
#include <vector>

// What UIKit shows over the GL view: the key window's views (the GL view itself draws nothing
// here) and, over them, the topmost alert, rendered into premultiplied RGBA pixels of the given
// size (rows from the top), which cover the screen's bounds.
class UIScreenLayer {
public:
    // False, leaving the pixels as they are, when no visible view draws anything.
    static bool render(int width, int height, std::vector<std::uint8_t>& rgba);
    // Whether any visible view draws anything.
    static bool hasContent();
};

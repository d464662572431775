#pragma once

#include <string>

#include "ccTypes.h"
#include "cocoa/CCGeometry.h"

namespace engine {

// The style of a run of rich text. Byte 1 of the flags is set by <b>, byte 2 by <i>; they are
// carried along but bold and italic text looks like plain text.
struct html_font_info {
    html_font_info() : html_font_info(24, ccColor3B{255, 255, 255}, "Arial") {}
    html_font_info(float size, const ccColor3B& colour, const char* fontName) { reset(size, colour, fontName); }
    void reset(float size, const ccColor3B& colour, const char* fontName) {
        flags = 0;
        this->fontName = fontName ? fontName : "Arial";
        fontSize = size;
        color = colour;
    }

    int flags;
    std::string fontName;
    float fontSize;
    ccColor3B color;
};

// One run of rich text: its style, its text, its link ("" when none) and, once laid out, its
// centre (from the box's top-left corner, y downwards) and measured size.
struct html_element : html_font_info {
    std::string text;
    std::string link;
    CCRect rect;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "GLES/GLES.h"

// Draws a layer of premultiplied RGBA pixels (rows from the top) over the whole of the bound
// framebuffer, leaving every piece of GL state it touches as it found it, so that callers that
// keep their own record of that state are not misled. Needs its GL context current; its GL
// objects go with that context.
class GLOverlay {
public:
    GLOverlay() = default;
    GLOverlay(const GLOverlay&) = delete;
    GLOverlay& operator=(const GLOverlay&) = delete;

    void draw(int width, int height, const std::vector<std::uint8_t>& rgba);

private:
    bool prepare();

    GLuint program_ = 0;
    GLuint texture_ = 0;
    GLuint buffer_ = 0;
    GLuint vertexArray_ = 0;
    bool failed_ = false;
};

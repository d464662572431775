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
    // Gives back the layer's texture (a frame's worth of pixels in the driver): nothing is drawn
    // over the frame until the next draw makes it again.
    void releaseLayer();
    bool holdsLayer() const { return texture_ != 0; }

private:
    bool prepare();
    void bindLayer();

    GLuint program_ = 0;
    GLuint texture_ = 0;
    GLuint buffer_ = 0;
    GLuint vertexArray_ = 0;
    bool failed_ = false;
};

#pragma once

#include "CCConfiguration.h"
#include "testsupport/GLTestContext.h"
#include "kmath/kmath.h"
#include "shaders/ccGLStateCache.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

// The shared test context made current, with the GPU's capabilities read and identity matrices,
// so that vertices are given in clip space.
inline bool textureTestGL() {
    if (!currentGLContext()) {
        return false;
    }
    engine::CCConfiguration* configuration = engine::CCConfiguration::sharedConfiguration();
    if (configuration->getMaxTextureSize() == 0) {
        configuration->gatherGPUInfo();
    }
    for (kmGLEnum mode : {KM_GL_PROJECTION, KM_GL_MODELVIEW}) {
        kmGLMatrixMode(mode);
        kmGLLoadIdentity();
    }
    return true;
}

// RGBA bytes of a texture level, read through a framebuffer it is attached to.
inline std::vector<uint8_t> readTexture(GLuint name, int width, int height, int level = 0) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, level);
    std::vector<uint8_t> pixels(size_t(width) * height * 4, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

// RGBA of one pixel of the test framebuffer (64 x 64, origin at the bottom left).
inline std::vector<int> framebufferPixel(int x, int y) {
    uint8_t p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

inline void clearFramebuffer() {
    glViewport(0, 0, 64, 64);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace testsupport

#include "platform/ios/CCES2Renderer.h"

#include <algorithm>
#include <cstdio>

#include "Foundation/NSLog.h"
#include "platform/CCLog.h"
#include "QuartzCore/CALayer.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"

namespace engine {

namespace {

void reportGLError(const char* function, int line) {
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        std::printf("OpenGL error 0x%04X in %s %d\n", error, function, line);
    }
}

// GL objects that cannot be generated leave nothing to draw into.
bool generated(GLuint name, const char* message) {
    if (!name) {
        NSLog("%s", message);
    }
    return name != 0;
}

}  // namespace

std::unique_ptr<CCES2Renderer> CCES2Renderer::create(GLenum depthFormat, GLenum pixelFormat, bool multiSampling,
                                                     unsigned int requestedSamples) {
    std::unique_ptr<CCES2Renderer> renderer(new CCES2Renderer());
    if (!renderer->init(depthFormat, pixelFormat, multiSampling, requestedSamples)) {
        return nullptr;
    }
    return renderer;
}

bool CCES2Renderer::init(GLenum depthFormat, GLenum pixelFormat, bool multiSampling, unsigned int requestedSamples) {
    // The cached programs were linked in the context current until now (and are deleted there);
    // the new context links its own when they are first asked for.
    CCShaderCache::purgeSharedShaderCache();
    context_ = EAGLContext::create(kEAGLRenderingAPIOpenGLES2);
    if (!context_ || !EAGLContext::setCurrentContext(context_.get())) {
        return false;
    }
    // The state cache describes the context that was current before; this one has none of it.
    ccGLInvalidateStateCache();
    depthFormat_ = depthFormat;
    pixelFormat_ = pixelFormat;
    multiSampling_ = multiSampling;

    glGenFramebuffers(1, &defaultFramebuffer_);
    if (!generated(defaultFramebuffer_, "Can't create default frame buffer")) {
        return false;
    }
    glGenRenderbuffers(1, &colorRenderbuffer_);
    if (!generated(colorRenderbuffer_, "Can't create default render buffer")) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRenderbuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRenderbuffer_);

    if (multiSampling_) {
        GLint maxSamplesAllowed = 0;
        glGetIntegerv(GL_MAX_SAMPLES_APPLE, &maxSamplesAllowed);
        samplesToUse_ = std::min(static_cast<unsigned int>(std::max(maxSamplesAllowed, 0)), requestedSamples);
        glGenFramebuffers(1, &msaaFramebuffer_);
        if (!generated(msaaFramebuffer_, "Can't create default MSAA frame buffer")) {
            return false;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
    }
    reportGLError(
        "-[CCES2Renderer initWithDepthFormat:withPixelFormat:withSharegroup:withMultiSampling:"
        "withNumberOfSamples:]",
        90);
    return true;
}

CCES2Renderer::~CCES2Renderer() {
    CCLog("engine: deallocing %s", description().c_str());
    if (context_ && EAGLContext::setCurrentContext(context_.get())) {
        for (GLuint* framebuffer : {&defaultFramebuffer_, &msaaFramebuffer_}) {
            if (*framebuffer) {
                glDeleteFramebuffers(1, framebuffer);
                *framebuffer = 0;
            }
        }
        for (GLuint* renderbuffer : {&colorRenderbuffer_, &depthBuffer_, &msaaColorbuffer_}) {
            if (*renderbuffer) {
                glDeleteRenderbuffers(1, renderbuffer);
                *renderbuffer = 0;
            }
        }
    }
    if (EAGLContext::currentContext() == context_.get()) {
        EAGLContext::setCurrentContext(nullptr);
    }
    context_.reset();
}

bool CCES2Renderer::resizeFromLayer(const CAEAGLLayer* layer) {
    glBindRenderbuffer(GL_RENDERBUFFER, colorRenderbuffer_);
    if (!context_->renderbufferStorage(GL_RENDERBUFFER, layer)) {
        NSLog("failed to call context");
    }
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &backingWidth_);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &backingHeight_);
    CCLog("engine: surface size: %dx%d", backingWidth_, backingHeight_);

    if (multiSampling_ && !resizeMultisampleBuffer()) {
        return false;
    }
    reportGLError("-[CCES2Renderer resizeFromLayer:]", 140);
    if (depthFormat_) {
        attachDepthBuffer();
    }
    reportGLError("-[CCES2Renderer resizeFromLayer:]", 166);
    return framebufferComplete();
}

bool CCES2Renderer::resizeMultisampleBuffer() {
    if (msaaColorbuffer_) {
        glDeleteRenderbuffers(1, &msaaColorbuffer_);
        msaaColorbuffer_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
    glGenRenderbuffers(1, &msaaColorbuffer_);
    if (!generated(msaaColorbuffer_, "Can't create MSAA color buffer")) {
        return false;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColorbuffer_);
    glRenderbufferStorageMultisampleAPPLE(GL_RENDERBUFFER, static_cast<GLsizei>(samplesToUse_), pixelFormat_,
                                          backingWidth_, backingHeight_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColorbuffer_);
    return framebufferComplete();
}

void CCES2Renderer::attachDepthBuffer() {
    if (!depthBuffer_) {
        glGenRenderbuffers(1, &depthBuffer_);
        if (!generated(depthBuffer_, "Can't create depth buffer")) {
            return;
        }
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    if (multiSampling_) {
        glRenderbufferStorageMultisampleAPPLE(GL_RENDERBUFFER, static_cast<GLsizei>(samplesToUse_), depthFormat_,
                                              backingWidth_, backingHeight_);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, depthFormat_, backingWidth_, backingHeight_);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (depthFormat_ == GL_DEPTH24_STENCIL8_OES) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorRenderbuffer_);
}

bool CCES2Renderer::framebufferComplete() const {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        NSLog("Failed to make complete framebuffer object 0x%X", status);
        return false;
    }
    return true;
}

std::string CCES2Renderer::description() const {
    char text[96];
    std::snprintf(text, sizeof(text), "<CCES2Renderer = %08lX | size = %ix%i>",
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(this)), backingWidth_, backingHeight_);
    return text;
}

}  // namespace engine

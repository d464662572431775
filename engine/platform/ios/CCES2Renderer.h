#ifndef ENGINE_PLATFORM_IOS_CCES2RENDERER_H
#define ENGINE_PLATFORM_IOS_CCES2RENDERER_H

#include <memory>
#include <string>

#include "CoreGraphics/CGGeometry.h"
#include "GLES/EAGLContext.h"

class CAEAGLLayer;

namespace engine {

// Owns the GL context and the framebuffers the engine draws into: a colour renderbuffer with
// storage from the layer, an optional depth buffer and optional multisample buffers.
class CCES2Renderer {
public:
    // Null when no OpenGL ES 2 context can be had.
    static std::unique_ptr<CCES2Renderer> create(GLenum depthFormat, GLenum pixelFormat, bool multiSampling,
                                                 unsigned int requestedSamples);
    ~CCES2Renderer();

    CCES2Renderer(const CCES2Renderer&) = delete;
    CCES2Renderer& operator=(const CCES2Renderer&) = delete;

    bool resizeFromLayer(const CAEAGLLayer* layer);

    EAGLContext* context() const { return context_.get(); }
    GLuint colorRenderBuffer() const { return colorRenderbuffer_; }
    GLuint defaultFrameBuffer() const { return defaultFramebuffer_; }
    GLuint msaaFrameBuffer() const { return msaaFramebuffer_; }
    GLuint msaaColorBuffer() const { return msaaColorbuffer_; }
    unsigned int samplesToUse() const { return samplesToUse_; }
    CGSize backingSize() const { return CGSizeMake(backingWidth_, backingHeight_); }
    std::string description() const;

private:
    CCES2Renderer() = default;
    bool init(GLenum depthFormat, GLenum pixelFormat, bool multiSampling, unsigned int requestedSamples);
    bool resizeMultisampleBuffer();
    void attachDepthBuffer();
    bool framebufferComplete() const;

    GLint backingWidth_ = 0;
    GLint backingHeight_ = 0;
    unsigned int samplesToUse_ = 0;
    bool multiSampling_ = false;
    GLenum depthFormat_ = 0;
    GLenum pixelFormat_ = 0;
    GLuint defaultFramebuffer_ = 0;
    GLuint colorRenderbuffer_ = 0;
    GLuint depthBuffer_ = 0;
    GLuint msaaFramebuffer_ = 0;
    GLuint msaaColorbuffer_ = 0;
    std::unique_ptr<EAGLContext> context_;
};

}  // namespace engine

#endif

#include "platform/ios/EAGLView.h"

#include <cstdio>

#include "Foundation/NSLog.h"
#include "UIKit/UIScreen.h"

namespace engine {

namespace {

EAGLView* s_sharedView = nullptr;

} // namespace

EAGLView::EAGLView(const CGRect& frame, std::unique_ptr<CAEAGLLayer> layer) : UIView(frame, std::move(layer))
{
}

EAGLView::~EAGLView()
{
    renderer_.reset();
    // The shared view is never left pointing at a view that is gone.
    if (s_sharedView == this) {
        s_sharedView = nullptr;
    }
}

std::unique_ptr<EAGLView> EAGLView::viewWithFrame(const CGRect& frame)
{
    return viewWithFrame(frame, kEAGLColorFormatRGB565, 0, false, false, 0);
}

std::unique_ptr<EAGLView> EAGLView::viewWithFrame(const CGRect& frame, const std::string& format)
{
    return viewWithFrame(frame, format, 0, false, false, 0);
}

std::unique_ptr<EAGLView> EAGLView::viewWithFrame(const CGRect& frame, const std::string& format, GLenum depth)
{
    return viewWithFrame(frame, format, depth, false, false, 0);
}

std::unique_ptr<EAGLView> EAGLView::viewWithFrame(const CGRect& frame, const std::string& format, GLenum depth,
                                                  bool retained, bool multisampling, unsigned int samples)
{
    std::unique_ptr<EAGLView> view(new EAGLView(frame, std::unique_ptr<CAEAGLLayer>(new CAEAGLLayer())));
    if (!view->initWithFrame(format, depth, retained, multisampling, samples)) {
        return nullptr;
    }
    return view;
}

bool EAGLView::initWithFrame(const std::string& format, GLenum depth, bool retained, bool multisampling,
                             unsigned int samples)
{
    pixelformat_ = format;
    depthFormat_ = depth;
    multiSampling_ = multisampling;
    requestedSamples_ = samples;
    preserveBackbuffer_ = retained;
    if (!setupSurface()) {
        return false;
    }
    s_sharedView = this;
    setContentScaleFactor(UIScreen::mainScreen()->scale());
    return true;
}

EAGLView* EAGLView::sharedEGLView()
{
    return s_sharedView;
}

bool EAGLView::isKindOfClassNamed(const std::string& className) const
{
    return className == "EAGLView" || UIView::isKindOfClassNamed(className);
}

bool EAGLView::setupSurface()
{
    CAEAGLLayer* eaglLayer = static_cast<CAEAGLLayer*>(layer());
    eaglLayer->setOpaque(true);
    EAGLDrawableProperties properties;
    properties.retainedBacking = preserveBackbuffer_;
    properties.colorFormat = pixelformat_;
    eaglLayer->setDrawableProperties(properties);

    renderer_ = CCES2Renderer::create(depthFormat_, convertPixelFormat(pixelformat_), multiSampling_,
                                      requestedSamples_);
    if (!renderer_) {
        NSLog("OpenGL ES 2.O is required.");
        return false;
    }
    context_ = renderer_->context();
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        std::printf("OpenGL error 0x%04X in %s %d\n", error, "-[EAGLView setupSurfaceWithSharegroup:]", 243);
    }
    return true;
}

void EAGLView::layoutSubviews()
{
    renderer_->resizeFromLayer(static_cast<CAEAGLLayer*>(layer()));
    size_ = renderer_->backingSize();
}

void EAGLView::swapBuffers()
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderer_->colorRenderBuffer());
    if (multiSampling_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER_APPLE, renderer_->msaaFrameBuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER_APPLE, renderer_->defaultFrameBuffer());
        glResolveMultisampleFramebufferAPPLE();
    }
    context_->presentRenderbuffer(GL_RENDERBUFFER);
    if (multiSampling_) {
        glBindFramebuffer(GL_FRAMEBUFFER, renderer_->msaaFrameBuffer());
    }
}

int EAGLView::getWidth() const
{
    return static_cast<int>(bounds().size.width * contentScaleFactor());
}

int EAGLView::getHeight() const
{
    return static_cast<int>(bounds().size.height * contentScaleFactor());
}

GLenum EAGLView::convertPixelFormat(const std::string& pixelFormat) const
{
    return pixelFormat == "EAGLColorFormat565" ? GL_RGB565 : GL_RGBA8_OES;
}

CGPoint EAGLView::convertPointFromViewToSurface(CGPoint point) const
{
    const CGRect b = bounds();
    return CGPointMake((point.x - b.origin.x) / b.size.width * size_.width,
                       (point.y - b.origin.y) / b.size.height * size_.height);
}

CGRect EAGLView::convertRectFromViewToSurface(const CGRect& rect) const
{
    const CGRect b = bounds();
    return CGRectMake((rect.origin.x - b.origin.x) / b.size.width * size_.width,
                      (rect.origin.y - b.origin.y) / b.size.height * size_.height,
                      rect.size.width / b.size.width * size_.width,
                      rect.size.height / b.size.height * size_.height);
}

} // namespace engine

#ifndef ENGINE_PLATFORM_IOS_EAGLVIEW_H
#define ENGINE_PLATFORM_IOS_EAGLVIEW_H

#include <memory>
#include <string>

#include "GLES/GLES.h"
#include "QuartzCore/CALayer.h"
#include "UIKit/UIView.h"
#include "platform/ios/CCES2Renderer.h"

namespace engine {

// The platform view the engine draws into: owns the renderer (and so the GL context),
// presents frames and hands touches on to the engine's GL view.
class EAGLView : public UIView {
public:
    ~EAGLView() override;

    // Null when the view cannot be set up (no OpenGL ES 2); the reason is logged.
    static std::unique_ptr<EAGLView> viewWithFrame(const CGRect& frame);
    static std::unique_ptr<EAGLView> viewWithFrame(const CGRect& frame, const std::string& format);
    static std::unique_ptr<EAGLView> viewWithFrame(const CGRect& frame, const std::string& format, GLenum depth);
    static std::unique_ptr<EAGLView> viewWithFrame(const CGRect& frame, const std::string& format, GLenum depth,
                                                   bool retained, bool multisampling, unsigned int samples);
    // The view set up last, or null.
    static EAGLView* sharedEGLView();

    bool isKindOfClassNamed(const std::string& className) const override;
    void layoutSubviews() override;
    void swapBuffers();

    int getWidth() const;
    int getHeight() const;
    GLenum convertPixelFormat(const std::string& pixelFormat) const;
    CGPoint convertPointFromViewToSurface(CGPoint point) const;
    CGRect convertRectFromViewToSurface(const CGRect& rect) const;

    const std::string& pixelFormat() const { return pixelformat_; }
    GLenum depthFormat() const { return depthFormat_; }
    CGSize surfaceSize() const { return size_; }
    EAGLContext* context() const { return context_; }
    CCES2Renderer* renderer() const { return renderer_.get(); }
    bool multiSampling() const { return multiSampling_; }
    void setMultiSampling(bool multiSampling) { multiSampling_ = multiSampling; }

private:
    EAGLView(const CGRect& frame, std::unique_ptr<CAEAGLLayer> layer);
    bool initWithFrame(const std::string& format, GLenum depth, bool retained, bool multisampling,
                       unsigned int samples);
    bool setupSurface();

    std::unique_ptr<CCES2Renderer> renderer_;
    EAGLContext* context_ = nullptr;
    std::string pixelformat_;
    GLenum depthFormat_ = 0;
    bool preserveBackbuffer_ = false;
    CGSize size_ = CGSizeMake(0, 0);
    unsigned int requestedSamples_ = 0;
    bool multiSampling_ = false;
};

} // namespace engine

#endif

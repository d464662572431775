#ifndef ENGINE_PLATFORM_IOS_EAGLVIEW_H
#define ENGINE_PLATFORM_IOS_EAGLVIEW_H

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/NSNotificationCenter.h"
#include "GLES/GLES.h"
#include "QuartzCore/CALayer.h"
#include "UIKit/UITextInput.h"
#include "UIKit/UIView.h"
#include "platform/CCEGLViewProtocol.h"
#include "platform/ios/CCES2Renderer.h"

namespace engine {

// The platform view the engine draws into: owns the renderer (and so the GL context),
// presents frames, hands touches on to the engine's GL view and is the text-input responder
// for engine text fields.
class EAGLView : public UIView, public UITextInput {
public:
    static constexpr int kMaxTouches = 10;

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

    // Touches: in engine pixels to the shared GL view; dropped while the keyboard is up, but for the
    // touch that ends a native field's editing and with it the keyboard.
    void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;

    // Keyboard and text input.
    void didMoveToWindow() override;
    bool canBecomeFirstResponder() override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool hasText() override { return false; }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void setMarkedText(const std::string* markedText, NSRange selectedRange) override;
    void unmarkText() override;
    CGRect caretRect() override { return caretRect_; }
    std::string textInRange() const { return std::string(); }
    CGRect firstRectForRange() const { return CGRectNull; }
    void onUIKeyboardNotification(const NSNotification& notification);
    void handleTouchesAfterKeyboardShow();
    void doAnimationWhenKeyboardMoveWithDuration(float duration, float distance);
    void doAnimationWhenAnotherEditBeClicked();
    bool isKeyboardShown() const { return isKeyboardShown_; }
    const NSNotification* keyboardShowNotification() const { return keyboardShowNotification_.get(); }

private:
    EAGLView(const CGRect& frame, std::unique_ptr<CAEAGLLayer> layer);
    bool initWithFrame(const std::string& format, GLenum depth, bool retained, bool multisampling,
                       unsigned int samples);
    bool setupSurface();
    void clearMarkedText();
    // Hands at most kMaxTouches touches, in pixels, to one of the GL view's touch operations.
    void passTouches(const UITouchSet& touches, void (CCEGLViewProtocol::*handler)(int, intptr_t[], float[], float[]));

    std::unique_ptr<CCES2Renderer> renderer_;
    EAGLContext* context_ = nullptr;
    std::string pixelformat_;
    GLenum depthFormat_ = 0;
    bool preserveBackbuffer_ = false;
    CGSize size_ = CGSizeMake(0, 0);
    unsigned int requestedSamples_ = 0;
    bool multiSampling_ = false;
    bool isUseUITextField_ = true;
    std::unique_ptr<std::string> markedText_;
    CGRect caretRect_ = CGRectZero;
    CGRect originalRect_ = CGRectZero;
    std::unique_ptr<NSNotification> keyboardShowNotification_;
    bool isKeyboardShown_ = false;
};

}  // namespace engine

#endif

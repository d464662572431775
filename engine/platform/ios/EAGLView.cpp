#include "platform/ios/EAGLView.h"

#include <cstdio>

#include <algorithm>
#include <cstring>

#include "CCDirector.h"
#include "Foundation/NSLog.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIScreen.h"
#include "platform/ios/CCEGLView.h"
#include "text_input_node/CCIMEDispatcher.h"

namespace engine {

namespace {

EAGLView* s_sharedView = nullptr;

// The system's small font size, in points.
const CGFloat kSmallSystemFontSize = 12;

CCRect toEngineRect(const CGRect& r) {
    return CCRect(static_cast<float>(r.origin.x), static_cast<float>(r.origin.y), static_cast<float>(r.size.width),
                  static_cast<float>(r.size.height));
}

// Keyboard frames from window points to a bottom-left origin in the orientation of the status bar.
void orient(CGRect& r, CGFloat width, CGFloat& height, UIInterfaceOrientation orientation) {
    switch (orientation) {
        case UIInterfaceOrientationPortrait:
            r.origin.y = height - r.origin.y - r.size.height;
            break;
        case UIInterfaceOrientationPortraitUpsideDown:
            r.origin.x = width - (r.origin.x + r.size.width);
            break;
        case UIInterfaceOrientationLandscapeRight:
            std::swap(r.origin.x, r.origin.y);
            std::swap(r.size.width, r.size.height);
            height = width;
            break;
        case UIInterfaceOrientationLandscapeLeft: {
            const CGRect old = r;
            std::swap(r.size.width, r.size.height);
            r.origin.x = old.origin.y;
            r.origin.y = width - old.origin.x - old.size.width;
            height = width;
            break;
        }
    }
}

void scale(CGRect& r, CGFloat sx, CGFloat sy) {
    r = CGRectMake(r.origin.x * sx, r.origin.y * sy, r.size.width * sx, r.size.height * sy);
}

}  // namespace

EAGLView::EAGLView(const CGRect& frame, std::unique_ptr<CAEAGLLayer> layer) : UIView(frame, std::move(layer)) {}

EAGLView::~EAGLView() {
    NSNotificationCenter::defaultCenter().removeObserver(this);
    renderer_.reset();
    // The shared view is never left pointing at a view that is gone.
    if (s_sharedView == this) {
        s_sharedView = nullptr;
    }
}

std::unique_ptr<EAGLView> EAGLView::viewWithFrame(const CGRect& frame) {
    return viewWithFrame(frame, kEAGLColorFormatRGB565, 0, false, false, 0);
}

std::unique_ptr<EAGLView> EAGLView::viewWithFrame(const CGRect& frame, const std::string& format) {
    return viewWithFrame(frame, format, 0, false, false, 0);
}

std::unique_ptr<EAGLView> EAGLView::viewWithFrame(const CGRect& frame, const std::string& format, GLenum depth) {
    return viewWithFrame(frame, format, depth, false, false, 0);
}

std::unique_ptr<EAGLView> EAGLView::viewWithFrame(const CGRect& frame, const std::string& format, GLenum depth,
                                                  bool retained, bool multisampling, unsigned int samples) {
    std::unique_ptr<EAGLView> view(new EAGLView(frame, std::unique_ptr<CAEAGLLayer>(new CAEAGLLayer())));
    if (!view->initWithFrame(format, depth, retained, multisampling, samples)) {
        return nullptr;
    }
    return view;
}

bool EAGLView::initWithFrame(const std::string& format, GLenum depth, bool retained, bool multisampling,
                             unsigned int samples) {
    pixelformat_ = format;
    depthFormat_ = depth;
    multiSampling_ = multisampling;
    requestedSamples_ = samples;
    preserveBackbuffer_ = retained;
    if (!setupSurface()) {
        return false;
    }
    s_sharedView = this;
    originalRect_ = frame();
    setContentScaleFactor(UIScreen::mainScreen()->scale());
    return true;
}

EAGLView* EAGLView::sharedEGLView() { return s_sharedView; }

bool EAGLView::isKindOfClassNamed(const std::string& className) const {
    return className == "EAGLView" || UIView::isKindOfClassNamed(className);
}

bool EAGLView::setupSurface() {
    CAEAGLLayer* eaglLayer = static_cast<CAEAGLLayer*>(layer());
    eaglLayer->setOpaque(true);
    EAGLDrawableProperties properties;
    properties.retainedBacking = preserveBackbuffer_;
    properties.colorFormat = pixelformat_;
    eaglLayer->setDrawableProperties(properties);

    renderer_ =
        CCES2Renderer::create(depthFormat_, convertPixelFormat(pixelformat_), multiSampling_, requestedSamples_);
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

void EAGLView::layoutSubviews() {
    renderer_->resizeFromLayer(static_cast<CAEAGLLayer*>(layer()));
    size_ = renderer_->backingSize();
    CCDirector::sharedDirector()->drawScene();
}

void EAGLView::swapBuffers() {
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

int EAGLView::getWidth() const { return static_cast<int>(bounds().size.width * contentScaleFactor()); }

int EAGLView::getHeight() const { return static_cast<int>(bounds().size.height * contentScaleFactor()); }

GLenum EAGLView::convertPixelFormat(const std::string& pixelFormat) const {
    return pixelFormat == "EAGLColorFormat565" ? GL_RGB565 : GL_RGBA8_OES;
}

CGPoint EAGLView::convertPointFromViewToSurface(CGPoint point) const {
    const CGRect b = bounds();
    return CGPointMake((point.x - b.origin.x) / b.size.width * size_.width,
                       (point.y - b.origin.y) / b.size.height * size_.height);
}

CGRect EAGLView::convertRectFromViewToSurface(const CGRect& rect) const {
    const CGRect b = bounds();
    return CGRectMake((rect.origin.x - b.origin.x) / b.size.width * size_.width,
                      (rect.origin.y - b.origin.y) / b.size.height * size_.height,
                      rect.size.width / b.size.width * size_.width, rect.size.height / b.size.height * size_.height);
}

}  // namespace engine

namespace engine {

void EAGLView::passTouches(const UITouchSet& touches,
                           void (CCEGLViewProtocol::*handler)(int, intptr_t[], float[], float[])) {
    intptr_t ids[kMaxTouches] = {};
    float xs[kMaxTouches] = {};
    float ys[kMaxTouches] = {};
    const CGFloat scaleFactor = s_sharedView->contentScaleFactor();
    int count = 0;
    for (UITouch* touch : touches) {
        if (count == kMaxTouches) {
            break;
        }
        const CGPoint location = touch->locationInView(touch->view());
        ids[count] = reinterpret_cast<intptr_t>(touch);
        xs[count] = static_cast<float>(location.x * scaleFactor);
        ys[count] = static_cast<float>(location.y * scaleFactor);
        ++count;
    }
    (CCEGLView::sharedOpenGLView()->*handler)(count, ids, xs, ys);
}

// A touch while a native field edits ends that editing. When the keyboard has gone with it, the
// touch goes on to the scene, so that a touch on another field or on a button does at once what
// it shows.
void EAGLView::touchesBegan(const UITouchSet& touches, UIEvent*) {
    if (isKeyboardShown_) {
        handleTouchesAfterKeyboardShow();
        if (isKeyboardShown_) return;
    }
    passTouches(touches, &CCEGLViewProtocol::handleTouchesBegin);
}

void EAGLView::touchesMoved(const UITouchSet& touches, UIEvent*) {
    if (!isKeyboardShown_) {
        passTouches(touches, &CCEGLViewProtocol::handleTouchesMove);
    }
}

void EAGLView::touchesEnded(const UITouchSet& touches, UIEvent*) {
    if (!isKeyboardShown_) {
        passTouches(touches, &CCEGLViewProtocol::handleTouchesEnd);
    }
}

void EAGLView::touchesCancelled(const UITouchSet& touches, UIEvent*) {
    if (!isKeyboardShown_) {
        passTouches(touches, &CCEGLViewProtocol::handleTouchesCancel);
    }
}

void EAGLView::didMoveToWindow() {
    NSNotificationCenter& center = NSNotificationCenter::defaultCenter();
    center.removeObserver(this);
    if (!window()) {
        return;
    }
    for (const char* name : {UIKeyboardWillShowNotification, UIKeyboardDidShowNotification,
                             UIKeyboardWillHideNotification, UIKeyboardDidHideNotification}) {
        center.addObserver(
            this, [this](const NSNotification& n) { onUIKeyboardNotification(n); }, name);
    }
}

void EAGLView::clearMarkedText() { markedText_.reset(); }

bool EAGLView::canBecomeFirstResponder() {
    clearMarkedText();
    return !isUseUITextField_;
}

bool EAGLView::becomeFirstResponder() {
    isUseUITextField_ = false;
    return UIView::becomeFirstResponder();
}

bool EAGLView::resignFirstResponder() {
    isUseUITextField_ = true;
    return UIView::resignFirstResponder();
}

void EAGLView::insertText(const std::string& text) {
    clearMarkedText();
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(), static_cast<int>(std::strlen(text.c_str())));
}

void EAGLView::deleteBackward() {
    clearMarkedText();
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

void EAGLView::setMarkedText(const std::string* markedText, NSRange) {
    if (markedText) {
        markedText_.reset(new std::string(*markedText));
    } else {
        clearMarkedText();
    }
}

void EAGLView::unmarkText() {
    if (!markedText_) {
        return;
    }
    const std::string text = *markedText_;
    clearMarkedText();
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(), static_cast<int>(std::strlen(text.c_str())));
}

void EAGLView::onUIKeyboardNotification(const NSNotification& notification) {
    const CGRect* beginValue = notification.value<CGRect>(UIKeyboardFrameBeginUserInfoKey);
    const CGRect* endValue = notification.value<CGRect>(UIKeyboardFrameEndUserInfoKey);
    const double* durationValue = notification.value<double>(UIKeyboardAnimationDurationUserInfoKey);
    CGRect begin = convertRectFromView(beginValue ? *beginValue : CGRectZero, this);
    CGRect end = convertRectFromView(endValue ? *endValue : CGRectZero, this);

    const CGFloat width = frame().size.width;
    CGFloat height = frame().size.height;
    const UIInterfaceOrientation orientation = UIApplication::sharedApplication().statusBarOrientation();
    CGFloat endHeight = height;
    orient(begin, width, height, orientation);
    orient(end, width, endHeight, orientation);
    if (contentScaleFactor() == 2) {
        scale(begin, 2, 2);
        scale(end, 2, 2);
    }
    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    const CGFloat dy = glView->getViewPortRect().origin.y;
    if (dy < 0) {
        begin.origin.y += dy;
        begin.size.height -= dy;
        end.size.height -= dy;
    }
    scale(begin, 1.0 / glView->getScaleX(), 1.0 / glView->getScaleY());
    scale(end, 1.0 / glView->getScaleX(), 1.0 / glView->getScaleY());

    CCKeyboardNotificationInfo info;
    info.begin = toEngineRect(begin);
    info.end = toEngineRect(end);
    info.duration = static_cast<float>(durationValue ? *durationValue : 0);

    CCIMEDispatcher* dispatcher = CCIMEDispatcher::sharedDispatcher();
    const std::string& name = notification.name();
    if (name == UIKeyboardWillShowNotification) {
        keyboardShowNotification_.reset(new NSNotification(notification));
        dispatcher->dispatchKeyboardWillShow(info);
    } else if (name == UIKeyboardDidShowNotification) {
        dispatcher->dispatchKeyboardDidShow(info);
        caretRect_ = CGRectMake(end.origin.x, height - (end.origin.y + end.size.height + kSmallSystemFontSize),
                                end.size.width, 0);
        isKeyboardShown_ = true;
    } else if (name == UIKeyboardWillHideNotification) {
        dispatcher->dispatchKeyboardWillHide(info);
    } else if (name == UIKeyboardDidHideNotification) {
        caretRect_ = CGRectZero;
        dispatcher->dispatchKeyboardDidHide(info);
        isKeyboardShown_ = false;
    }
}

void EAGLView::handleTouchesAfterKeyboardShow() {
    for (UIView* view : subviews()) {
        if (view->isKindOfClassNamed("CustomUITextField") && view->isFirstResponder()) {
            view->resignFirstResponder();
            return;
        }
    }
}

void EAGLView::doAnimationWhenKeyboardMoveWithDuration(float duration, float distance) {
    UIView::beginAnimations();
    UIView::setAnimationDuration(duration);
    UIView::setAnimationBeginsFromCurrentState(true);

    CGFloat offset = std::max(0.0f, distance) * CCEGLView::sharedOpenGLView()->getScaleY();
    if (contentScaleFactor() == 2) {
        offset /= 2;
    }
    CGRect moved = originalRect_;
    switch (UIApplication::sharedApplication().statusBarOrientation()) {
        case UIInterfaceOrientationPortrait:
            moved.origin.y -= offset;
            setFrame(moved);
            break;
        case UIInterfaceOrientationPortraitUpsideDown:
            moved.origin.y += offset;
            setFrame(moved);
            break;
        case UIInterfaceOrientationLandscapeRight:
            moved.origin.x += offset;
            setFrame(moved);
            break;
        case UIInterfaceOrientationLandscapeLeft:
            moved.origin.x -= offset;
            setFrame(moved);
            break;
    }
    UIView::commitAnimations();
}

void EAGLView::doAnimationWhenAnotherEditBeClicked() {
    if (keyboardShowNotification_) {
        const NSNotification again = *keyboardShowNotification_;
        NSNotificationCenter::defaultCenter().postNotification(again);
    }
}

}  // namespace engine

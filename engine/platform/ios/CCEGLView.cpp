#include "platform/ios/CCEGLView.h"

#include <cassert>

#include "GLES/EAGLContext.h"
#include "platform/ios/CCDirectorCaller.h"
#include "platform/ios/EAGLView.h"

namespace engine {

CCEGLView::CCEGLView() {
    EAGLView* view = EAGLView::sharedEGLView();
    m_obScreenSize.setSize(static_cast<float>(view->getWidth()), static_cast<float>(view->getHeight()));
    m_obDesignResolutionSize = m_obScreenSize;
}

CCEGLView::~CCEGLView() {}

CCEGLView* CCEGLView::sharedOpenGLView() {
    static CCEGLView instance;
    return &instance;
}

bool CCEGLView::isOpenGLReady() { return EAGLView::sharedEGLView() != nullptr; }

bool CCEGLView::setContentScaleFactor(float contentScaleFactor) {
    assert(m_eResolutionPolicy == kResolutionUnKnown);
    m_fScaleX = m_fScaleY = contentScaleFactor;
    EAGLView::sharedEGLView()->setNeedsLayout();
    return true;
}

void CCEGLView::end() {
    CCDirectorCaller::destroy();
    EAGLView::sharedEGLView()->removeFromSuperview();
}

void CCEGLView::swapBuffers() { EAGLView::sharedEGLView()->swapBuffers(); }

bool CCEGLView::isFrameSeen() const {
    EAGLView* view = EAGLView::sharedEGLView();
    return !view || !view->context() || !view->context()->framesUnseen();
}

void CCEGLView::setIMEKeyboardState(bool bOpen) {
    EAGLView* view = EAGLView::sharedEGLView();
    if (bOpen) {
        view->becomeFirstResponder();
    } else {
        view->resignFirstResponder();
    }
}

}  // namespace engine

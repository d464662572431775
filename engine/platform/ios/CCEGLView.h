#ifndef ENGINE_PLATFORM_IOS_CCEGLVIEW_H
#define ENGINE_PLATFORM_IOS_CCEGLVIEW_H

#include "platform/CCEGLViewProtocol.h"

namespace engine {

// The engine's side of the platform GL view (EAGLView::sharedEGLView, which must exist first).
class CCEGLView : public CCEGLViewProtocol {
public:
    CCEGLView();
    ~CCEGLView() override;

    static CCEGLView* sharedOpenGLView();

    void end() override;
    bool isOpenGLReady() override;
    void swapBuffers() override;
    // False while the GL context keeps nothing of the frames it presents.
    bool isFrameSeen() const;
    void setIMEKeyboardState(bool bOpen) override;
    virtual bool setContentScaleFactor(float contentScaleFactor);
};

}  // namespace engine

#endif

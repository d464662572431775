#include "testsupport/SceneTestSupport.h"

#include "CCDirector.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"
#include "testsupport/GLTestContext.h"

using namespace engine;

namespace testsupport {

namespace {

// The launch view, made anew when a test made a view of its own since: the engine draws on the
// view made last.
EAGLView* launchView() {
    static EAGLView* view = nullptr;
    if (view && EAGLView::sharedEGLView() == view) {
        return view;
    }
    if (view) {
        view->removeFromSuperview();
        delete view;
    }
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    view =
        EAGLView::viewWithFrame(CGRectMake(0, 0, 320, 480), kEAGLColorFormatRGBA8, GL_DEPTH_COMPONENT16_OES).release();
    if (view) {
        view->layoutIfNeeded();
    }
    return view;
}

}  // namespace

CCDirector* directorWithLaunchView() {
    static UIWindow* window = new UIWindow(CGRectMake(0, 0, 320, 480));
    EAGLView* view = launchView();
    if (!view) {
        return nullptr;
    }
    // In the key window, so that touches injected through the application reach it; a director
    // purged by an earlier test took it out.
    if (!view->superview()) {
        window->addSubview(view);
        window->makeKeyAndVisible();
    }
    // A test without the view may have made its own context current since.
    useGLContext(view->context());
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(glView);
    glView->setDesignResolutionSize(640, 960, kResolutionNoBorder);
    return director;
}

}  // namespace testsupport

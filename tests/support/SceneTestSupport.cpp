#include "testsupport/SceneTestSupport.h"

#include "CCDirector.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"

using namespace engine;

namespace testsupport {

CCDirector* directorWithLaunchView() {
    static UIWindow* window = new UIWindow(CGRectMake(0, 0, 320, 480));
    static EAGLView* view = [] {
        UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
        EAGLView* created =
            EAGLView::viewWithFrame(CGRectMake(0, 0, 320, 480), kEAGLColorFormatRGBA8, GL_DEPTH_COMPONENT16_OES)
                .release();
        if (created) {
            created->layoutIfNeeded();
        }
        return created;
    }();
    if (!view) {
        return nullptr;
    }
    // In the key window, so that touches injected through the application reach it; a director
    // purged by an earlier test took it out.
    if (!view->superview()) {
        window->addSubview(view);
        window->makeKeyAndVisible();
    }
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(glView);
    glView->setDesignResolutionSize(640, 960, kResolutionNoBorder);
    return director;
}

}  // namespace testsupport

#include "DesktopInput.h"

#include "CCDirector.h"
#include "DialogLayer.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"
#include "tools/CCDialog.h"
#include "tools/CCDialogStack.h"

#include "UIKit/UIApplication.h"
#include "UIKit/UIKeyboard.h"

using namespace engine;

namespace {

// The on-screen keyboard's height as it was before the desktop's input was installed.
CGFloat s_keyboardHeight = 0;

// A window point as the scene sees it: the same conversion a touch takes.
CCPoint scenePoint(const CGPoint& windowPoint) {
    const EAGLView* view = EAGLView::sharedEGLView();
    const float pixels = view ? static_cast<float>(view->contentScaleFactor()) : 1.0f;
    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    const CCRect& port = glView->getViewPortRect();
    const CCPoint design((static_cast<float>(windowPoint.x) * pixels - port.origin.x) / glView->getScaleX(),
                         (static_cast<float>(windowPoint.y) * pixels - port.origin.y) / glView->getScaleY());
    return CCDirector::sharedDirector()->convertToGL(design);
}

CCDialog* topDialog() {
    CCDialog* dialog = CCDialogStack::sharedDialogStack()->dialogAtIndex(0);
    return dialog && dialog->isRunning() ? dialog : nullptr;
}

// The touch-swallowing layer shown last under the node (a page's fight dialog), or null.
DialogLayer* lastLayerUnder(CCNode* node) {
    if (!node || !node->isVisible()) return nullptr;
    DialogLayer* last = dynamic_cast<DialogLayer*>(node);
    node->sortAllChildren();
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (DialogLayer* layer = lastLayerUnder(static_cast<CCNode*>(children->objectAtIndex(i)))) last = layer;
    return last;
}

}  // namespace

void DesktopInput::install() {
    UIApplication& application = UIApplication::sharedApplication();
    application.setWheelHandler(&DesktopInput::wheelTurned);
    application.setEscapeHandler(&DesktopInput::escapePressed);
    // The player types on the desk's keyboard: no keyboard rises over the screen, so no field is
    // covered and the scene stays where the player sees it.
    s_keyboardHeight = UIKeyboard::shared().height();
    UIKeyboard::shared().setHeight(0);
}

void DesktopInput::uninstall() {
    UIApplication& application = UIApplication::sharedApplication();
    application.setWheelHandler(nullptr);
    application.setEscapeHandler(nullptr);
    UIKeyboard::shared().setHeight(s_keyboardHeight);
}

void DesktopInput::wheelTurned(const CGPoint& windowPoint, float notchesX, float notchesY) {
    CCNode* root = topDialog();
    if (!root) root = CCDirector::sharedDirector()->getRunningScene();
    if (extension::CCScrollView* view = extension::CCScrollView::scrollViewAt(root, scenePoint(windowPoint)))
        view->scrollByWheel(notchesX, notchesY);
}

// The dialogs of the stack stand over the pages; a page's own layer is pressed when none is open.
void DesktopInput::escapePressed() {
    if (CCDialog* dialog = topDialog()) {
        dialog->closeByKey();
        return;
    }
    if (DialogLayer* layer = lastLayerUnder(CCDirector::sharedDirector()->getRunningScene())) layer->closeByKey();
}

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

#include "TulmBaseView.h"

#include "UIKit/UIApplication.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIScrollView.h"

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

// The node of the kind drawn last under the node among those shown, or null: a dialog that keeps
// off the dialog stack (the beauty ranking), a page's touch-swallowing layer (its fight dialog).
template <class Kind>
Kind* lastShownUnder(CCNode* node) {
    if (!node || !node->isVisible()) return nullptr;
    Kind* last = dynamic_cast<Kind*>(node);
    node->sortAllChildren();
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (Kind* found = lastShownUnder<Kind>(static_cast<CCNode*>(children->objectAtIndex(i)))) last = found;
    return last;
}

// A view of the platform's SDK: its panels stand over the game's view, its pages in windows of
// their own.
bool isPlatformView(const UIView* view) {
    for (; view; view = view->superview())
        if (dynamic_cast<const TulmBaseView*>(view)) return true;
    return false;
}

// What one notch of the wheel moves a native page, in points: as far as it moves the game's lists.
const CGFloat kNativeWheelStep = 30;

// A view of the window's own (the GL view) or of a native view over it.
bool isGameView(const UIView* view) {
    while (view && view != EAGLView::sharedEGLView()) view = view->superview();
    return view != nullptr;
}

// The native scroll view under the point whose content is longer or wider than its view: the
// innermost one, as a drag there would move it. Null over the game's own view.
UIScrollView* nativeScrollViewAt(const CGPoint& windowPoint) {
    UIView* view = UIApplication::viewAt(windowPoint);
    if (isGameView(view)) return nullptr;
    for (; view; view = view->superview()) {
        auto* scroll = dynamic_cast<UIScrollView*>(view);
        if (!scroll || !scroll->isScrollEnabled()) continue;
        const CGSize content = scroll->contentSize(), shown = scroll->bounds().size;
        if (content.height > shown.height || content.width > shown.width) return scroll;
    }
    return nullptr;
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
    if (UIScrollView* page = nativeScrollViewAt(windowPoint)) {
        const CGPoint offset = page->contentOffset();
        page->setContentOffset(
            CGPointMake(offset.x + notchesX * kNativeWheelStep, offset.y - notchesY * kNativeWheelStep));
        return;
    }
    CCNode* root = topDialog();
    if (!root) root = CCDirector::sharedDirector()->getRunningScene();
    if (extension::CCScrollView* view = extension::CCScrollView::scrollViewAt(root, scenePoint(windowPoint)))
        view->scrollByWheel(notchesX, notchesY);
}

// Escape is the game's while the game is what the player sees: not while a view of the platform
// (its pay page, its login views) or an alert covers the middle of the screen, where it only ends
// the editing of a field, as a click beside the fields does. The dialogs of the stack stand over
// the pages; a page's own layer is pressed when none is open. On a page without either, Escape ends
// the editing of the field that has the keyboard.
void DesktopInput::escapePressed() {
    const CGRect screen = UIScreen::mainScreen()->bounds();
    const UIView* seen = UIApplication::viewAt(CGPointMake(screen.size.width / 2, screen.size.height / 2));
    if ((seen && !isGameView(seen)) || isPlatformView(seen)) {
        if (UIResponder* editing = UIResponder::firstResponder()) editing->resignFirstResponder();
        return;
    }
    CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
    CCDialog* dialog = topDialog();
    if (!dialog) dialog = lastShownUnder<CCDialog>(scene);
    if (dialog) {
        dialog->closeByKey();
        return;
    }
    if (DialogLayer* layer = lastShownUnder<DialogLayer>(scene)) {
        layer->closeByKey();
        return;
    }
    if (UIResponder* field = UIResponder::firstResponder()) field->resignFirstResponder();
}

#include "DesktopInput.h"

#include "CCDirector.h"
#include "BasePage.h"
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
#include "UIKit/UIButton.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIScrollView.h"

#include <vector>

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

// The nodes of the kind shown under the node, in the order they are drawn.
template <class Kind>
void shownUnder(CCNode* node, std::vector<Kind*>& found) {
    if (!node || !node->isVisible()) return;
    if (Kind* kind = dynamic_cast<Kind*>(node)) found.push_back(kind);
    node->sortAllChildren();
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        shownUnder<Kind>(static_cast<CCNode*>(children->objectAtIndex(i)), found);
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

// What the controls that lead back from a native view say: its Back, Close or Cancel.
const char* const kBackWords[] = {"返回", "取消", "关闭", "Back", "Close", "Cancel"};

bool saysBack(const UIView* view) {
    std::string text = view->accessibilityLabel();
    if (const auto* button = dynamic_cast<const UIButton*>(view); button && text.empty()) text = button->currentTitle();
    for (const char* word : kBackWords)
        if (text == word) return true;
    return false;
}

// The view's middle on the screen, in points.
CGPoint middleOnScreen(const UIView* view) {
    const UIView* root = view;
    while (root->superview()) root = root->superview();
    const CGRect inRoot = root->convertRectFromView(view->bounds(), view);
    const CGPoint origin = dynamic_cast<const UIWindow*>(root) ? root->frame().origin : CGPointMake(0, 0);
    return CGPointMake(origin.x + inRoot.origin.x + inRoot.size.width / 2,
                       origin.y + inRoot.origin.y + inRoot.size.height / 2);
}

// The shown, enabled Back, Close or Cancel under the view, front-most first, that a click at its
// middle reaches: nothing stands over it.
UIControl* backControlUnder(UIView* view) {
    if (view->isHidden() || view->alpha() <= 0) return nullptr;
    const std::vector<UIView*>& children = view->subviews();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (UIControl* found = backControlUnder(*child)) return found;
    auto* control = dynamic_cast<UIControl*>(view);
    if (!control || !control->isEnabled() || !saysBack(control)) return nullptr;
    for (UIView* hit = UIApplication::viewAt(middleOnScreen(control)); hit; hit = hit->superview())
        if (hit == control) return control;
    return nullptr;
}

// The Back, Close or Cancel of the native views the player sees on top, or null.
UIControl* topmostNativeBackControl() {
    const std::vector<UIWindow*> windows = UIWindow::windowsByLevel();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if (UIControl* found = backControlUnder(*window)) return found;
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

// Escape does what the Back, Close or Cancel the player sees on top does. While a view of the
// platform (its pay page, its login views) or an alert covers the middle of the screen, it first
// ends the editing of a field, as a click beside the fields does, and then presses the view's own
// Back, Close or Cancel. With the game in sight, the dialogs of the stack stand over the pages; a
// page's own layer is pressed when none is open, then the back control of the page on top. On a
// page without any, Escape ends the editing of the field that has the keyboard.
void DesktopInput::escapePressed() {
    const CGRect screen = UIScreen::mainScreen()->bounds();
    const UIView* seen = UIApplication::viewAt(CGPointMake(screen.size.width / 2, screen.size.height / 2));
    if ((seen && !isGameView(seen)) || isPlatformView(seen)) {
        if (UIResponder* editing = UIResponder::firstResponder())
            editing->resignFirstResponder();
        else if (UIControl* back = topmostNativeBackControl())
            back->sendActionsForControlEvents(UIControlEventTouchUpInside);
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
    if (UIResponder* field = UIResponder::firstResponder()) {
        field->resignFirstResponder();
        return;
    }
    // The page drawn last that shows a Back presses it: a bar drawn over the page has none.
    std::vector<BasePage*> pages;
    shownUnder<BasePage>(scene, pages);
    for (auto page = pages.rbegin(); page != pages.rend(); ++page)
        if ((*page)->closeByKey()) return;
}

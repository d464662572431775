#include "NativeViews.h"

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>

#include "UIKit/UIAlertView.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIView.h"

namespace testsupport {

namespace {

const long kFinger = 4242;
const int kDragSteps = 6;

void collect(UIView* view, const std::function<bool(UIView*)>& match, std::vector<UIView*>& found) {
    if (!view || view->isHidden() || view->alpha() <= 0) return;
    if (match(view)) found.push_back(view);
    for (UIView* child : view->subviews()) collect(child, match, found);
}

std::vector<UIView*> search(const std::function<bool(UIView*)>& match) {
    std::vector<UIView*> found;
    collect(UIAlertView::topmostAlert(), match, found);
    const std::vector<UIWindow*> windows = UIWindow::windowsByLevel();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) collect(*it, match, found);
    return found;
}

CGPoint middleOf(const CGRect& r) { return CGPointMake(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2); }

// The view a finger at the screen point touches, as the touch delivery finds it.
UIView* viewUnder(CGPoint point) {
    if (UIAlertView* alert = UIAlertView::topmostAlert()) return alert->hitTest(point);
    const std::vector<UIWindow*> windows = UIWindow::windowsByLevel();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->isHidden()) continue;
        const CGPoint local = CGPointMake(point.x - (*it)->frame().origin.x, point.y - (*it)->frame().origin.y);
        if (UIView* view = (*it)->hitTest(local)) return view;
    }
    return nullptr;
}

bool isWithin(const UIView* inner, const UIView* outer) {
    for (const UIView* v = inner; v; v = v->superview())
        if (v == outer) return true;
    return false;
}

}  // namespace

std::vector<UIView*> NativeViews::findAll(const std::string& text) const {
    return search([&text](UIView* view) {
        return view->accessibilityText() == text || (!text.empty() && view->accessibilityLabel() == text);
    });
}

UIView* NativeViews::find(const std::string& text) const {
    const std::vector<UIView*> found = findAll(text);
    if (found.empty()) {
        fail("no visible native view reads \"" + text + "\"");
        return nullptr;
    }
    // The one a person sees on top: what a finger on its middle touches.
    for (UIView* view : found) {
        UIView* under = viewUnder(middleOf(frameOnScreen(view)));
        if (under && (isWithin(under, view) || isWithin(view, under))) return view;
    }
    return found.front();
}

UIView* NativeViews::findByTag(int tag) const {
    const std::vector<UIView*> found = search([tag](UIView* view) { return view->tag() == tag; });
    return found.empty() ? nullptr : found.front();
}

CGRect NativeViews::frameOnScreen(const UIView* view) {
    const UIView* root = view;
    while (root->superview()) root = root->superview();
    const CGRect inRoot = root->convertRectFromView(view->bounds(), view);
    const bool rootIsWindow = root->isKindOfClassNamed("UIWindow");
    const CGPoint origin = rootIsWindow ? root->frame().origin : CGPointMake(0, 0);
    return CGRectMake(inRoot.origin.x + origin.x, inRoot.origin.y + origin.y, inRoot.size.width, inRoot.size.height);
}

bool NativeViews::isShown(const UIView* view) {
    for (const UIView* v = view; v; v = v->superview())
        if (v->isHidden() || v->alpha() <= 0) return false;
    return true;
}

bool NativeViews::tapAt(CGPoint point) {
    UIApplication& app = UIApplication::sharedApplication();
    app.touchesBegan({{kFinger, point}});
    app.touchesEnded({{kFinger, point}});
    return true;
}

bool NativeViews::pointToTap(UIView* view, CGPoint& point) const {
    if (!view) return fail(m_error.empty() ? "no native view to tap" : m_error);
    if (!UIView::isLive(view) || (!view->window() && view != UIAlertView::topmostAlert()) || !isShown(view))
        return fail("the native view to tap is not on screen");
    point = middleOf(frameOnScreen(view));
    UIView* under = viewUnder(point);
    if (!under || !(isWithin(under, view) || isWithin(view, under)))
        return fail(std::string("another view covers the native view to tap: ") +
                    (under ? typeid(*under).name() : "none"));
    return true;
}

bool NativeViews::alertButtonPoint(const std::string& buttonTitle, CGPoint& point) const {
    UIAlertView* alert = UIAlertView::topmostAlert();
    if (!alert) return fail("no alert to answer with " + buttonTitle);
    const std::vector<std::string>& titles = alert->buttonTitles();
    const auto found = std::find(titles.begin(), titles.end(), buttonTitle);
    if (found == titles.end()) return fail("the alert \"" + alert->title() + "\" has no button " + buttonTitle);
    point = middleOf(alert->buttonFrame(int(found - titles.begin())));
    return true;
}

bool NativeViews::tap(UIView* view) {
    CGPoint middle;
    return pointToTap(view, middle) && tapAt(middle);
}

bool NativeViews::dragAt(CGPoint from, CGPoint to) {
    UIApplication& app = UIApplication::sharedApplication();
    app.touchesBegan({{kFinger, from}});
    for (int i = 1; i <= kDragSteps; ++i) {
        const CGFloat t = CGFloat(i) / kDragSteps;
        app.touchesMoved({{kFinger, CGPointMake(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t)}});
    }
    app.touchesEnded({{kFinger, to}});
    return true;
}

bool NativeViews::drag(UIView* view, CGPoint offset) {
    if (!view || !UIView::isLive(view) || !isShown(view)) return fail("the native view to drag is not on screen");
    const CGPoint from = middleOf(frameOnScreen(view));
    return dragAt(from, CGPointMake(from.x + offset.x, from.y + offset.y));
}

bool NativeViews::typeInto(UITextField* field, const std::string& text) {
    if (!tap(field)) return false;
    if (!field->isFirstResponder()) return fail("the text field did not start editing on a tap");
    if (!UIKeyboard::shared().typeText(text)) return fail("the keyboard took no text");
    return true;
}

bool NativeViews::pressReturn() {
    if (!UIKeyboard::shared().typeReturn()) return fail("no field takes the return key");
    return true;
}

UIAlertView* NativeViews::visibleAlert() const { return UIAlertView::topmostAlert(); }

bool NativeViews::answerAlert(const std::string& buttonTitle) {
    UIAlertView* alert = UIAlertView::topmostAlert();
    CGPoint button;
    if (!alertButtonPoint(buttonTitle, button)) return false;
    tapAt(button);
    if (UIAlertView::topmostAlert() == alert) return fail("the alert stayed after tapping " + buttonTitle);
    return true;
}

bool NativeViews::fail(const std::string& message) const {
    m_error = message;
    return false;
}

}  // namespace testsupport

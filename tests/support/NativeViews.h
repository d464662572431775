#pragma once

#include <string>
#include <vector>

#include "CoreGraphics/CGGeometry.h"

class UIAlertView;
class UITextField;
class UIView;

namespace testsupport {

// Finds the UIKit stand-in's views as a person would: by what they read (text, placeholder, title,
// accessibility label), and says where a finger must go to work them. Views are searched in the
// topmost alert first, then in the visible windows from the highest level down, depth first.
// Its taps, drags and typing go straight to the application's touch and keyboard injection, with
// no window system: for the tests of the views alone. The client under test is driven through the
// window by UIDriver instead. Failures leave a message in lastError().
class NativeViews {
public:
    // Of the views that read the text, the first one a finger on its middle would touch (else the
    // first in search order).
    UIView* find(const std::string& text) const;
    UIView* findByTag(int tag) const;
    // Every visible view that reads the text, in search order.
    std::vector<UIView*> findAll(const std::string& text) const;
    // The view's bounds on the screen, in points (its transform not counted).
    static CGRect frameOnScreen(const UIView* view);
    // Whether the view and all its ancestors are shown (not hidden, not transparent).
    static bool isShown(const UIView* view);

    // The middle of the view on the screen, in points, in `point`; false when the view is not on
    // screen or is not what a finger there touches.
    bool pointToTap(UIView* view, CGPoint& point) const;
    // The middle of the button with this title on the alert on top, in points.
    bool alertButtonPoint(const std::string& buttonTitle, CGPoint& point) const;

    // ---- Straight to the touch and keyboard injection ----
    // A finger down and up on the middle of the view, which must be on screen and be what a
    // finger there touches.
    bool tap(UIView* view);
    bool tapAt(CGPoint screenPoint);
    // A finger put on the view's middle and moved by the offset in several steps, then lifted.
    bool drag(UIView* view, CGPoint offset);
    bool dragAt(CGPoint from, CGPoint to);
    // Taps the field and types the text; the field must then be editing.
    bool typeInto(UITextField* field, const std::string& text);
    // The return key of the keyboard, for the field being edited.
    bool pressReturn();

    UIAlertView* visibleAlert() const;
    bool answerAlert(const std::string& buttonTitle);
    // ---- end of the injection ----

    const std::string& lastError() const { return m_error; }

private:
    bool fail(const std::string& message) const;

    mutable std::string m_error;
};

}  // namespace testsupport

#pragma once

#include <string>
#include <vector>

#include "CoreGraphics/CGGeometry.h"

class UIAlertView;
class UITextField;
class UIView;

namespace testsupport {

// Finds and works the UIKit stand-in's views as a person would: by what they read (text,
// placeholder, title, accessibility label), with taps, drags and typing through the touch and
// keyboard injection. Views are searched in the topmost alert first, then in the visible windows
// from the highest level down, depth first. Failures leave a message in lastError().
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

    const std::string& lastError() const { return m_error; }

private:
    bool fail(const std::string& message) const;

    mutable std::string m_error;
};

}  // namespace testsupport

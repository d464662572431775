#pragma once

#include <vector>

#include "CoreGraphics/CGGeometry.h"

class UIView;

enum UITouchPhase {
    UITouchPhaseBegan,
    UITouchPhaseMoved,
    UITouchPhaseStationary,
    UITouchPhaseEnded,
    UITouchPhaseCancelled,
};

// One finger (or the mouse) on the screen. The object lives from its began to its ended or
// cancelled phase, so its address identifies the touch.
class UITouch {
public:
    UITouch(UIView* view, CGPoint locationInWindow);

    UIView* view() const { return view_; }
    UITouchPhase phase() const { return phase_; }
    // The location in the coordinates of the given view (the window when null).
    CGPoint locationInView(const UIView* view) const;
    CGPoint previousLocationInView(const UIView* view) const;

    void moveTo(CGPoint locationInWindow, UITouchPhase phase);

private:
    UIView* view_;
    CGPoint location_;
    CGPoint previous_;
    UITouchPhase phase_;
};

typedef std::vector<UITouch*> UITouchSet;

class UIEvent {
public:
    explicit UIEvent(const UITouchSet& touches) : touches_(touches) {}
    const UITouchSet& allTouches() const { return touches_; }

private:
    UITouchSet touches_;
};

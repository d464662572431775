#pragma once

#include "CoreGraphics/CGGeometry.h"

enum UIGestureRecognizerState {
    UIGestureRecognizerStatePossible = 0,
    UIGestureRecognizerStateBegan = 1,
    UIGestureRecognizerStateChanged = 2,
    UIGestureRecognizerStateEnded = 3,
    UIGestureRecognizerStateCancelled = 4,
};

// What a gesture handler reads of the gesture: its state and, per kind, its measure.
class UIGestureRecognizer {
public:
    virtual ~UIGestureRecognizer() = default;
    UIGestureRecognizerState state() const { return state_; }
    void setState(UIGestureRecognizerState state) { state_ = state; }

private:
    UIGestureRecognizerState state_ = UIGestureRecognizerStatePossible;
};

// Two fingers: the scale since the gesture began.
class UIPinchGestureRecognizer : public UIGestureRecognizer {
public:
    CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale) { scale_ = scale; }

private:
    CGFloat scale_ = 1;
};

// One finger dragging: its translation since the gesture began or the translation was set.
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    CGPoint translation() const { return translation_; }
    void setTranslation(CGPoint translation) { translation_ = translation; }

private:
    CGPoint translation_{0, 0};
};

class UITapGestureRecognizer : public UIGestureRecognizer {};

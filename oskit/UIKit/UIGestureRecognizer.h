#pragma once

#include <functional>

#include "CoreGraphics/CGGeometry.h"

class UIView;

enum UIGestureRecognizerState {
    UIGestureRecognizerStatePossible = 0,
    UIGestureRecognizerStateBegan = 1,
    UIGestureRecognizerStateChanged = 2,
    UIGestureRecognizerStateEnded = 3,
    UIGestureRecognizerStateCancelled = 4,
    UIGestureRecognizerStateFailed = 5,
};

// Watches the touches of its view (and the view's subviews) for one finger's gesture and calls
// its action at each step of it. The touch delivery feeds it, in window points, before the view
// under the finger hears of the touch.
class UIGestureRecognizer {
public:
    typedef std::function<void(UIGestureRecognizer&)> Action;

    UIGestureRecognizer() = default;
    explicit UIGestureRecognizer(Action action) : action_(std::move(action)) {}
    virtual ~UIGestureRecognizer() = default;
    UIGestureRecognizer(const UIGestureRecognizer&) = delete;
    UIGestureRecognizer& operator=(const UIGestureRecognizer&) = delete;

    UIGestureRecognizerState state() const { return state_; }
    void setState(UIGestureRecognizerState state) { state_ = state; }
    UIView* view() const { return view_; }
    void attachTo(UIView* view) { view_ = view; }
    // The finger's place in the view's coordinates (the window's when null).
    CGPoint locationInView(const UIView* view) const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // The view under the finger hears of it only once the gesture has failed.
    bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
    void setDelaysTouchesBegan(bool delays) { delaysTouchesBegan_ = delays; }
    // Once recognised, the view under the finger hears the touch cancelled.
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    // Whether it watches a touch that began on this view (the view or one of its subviews).
    virtual bool shouldWatchTouchOn(const UIView* touched) const;

    // Touch delivery, in window points.
    void touchBegan(CGPoint point);
    void touchMoved(CGPoint point);
    void touchEnded(CGPoint point);
    void touchCancelled(CGPoint point);
    // Whether the gesture has taken the touch from the view.
    bool hasRecognized() const { return recognized_; }

protected:
    virtual void began(CGPoint) {}
    virtual void moved(CGPoint) {}
    virtual void ended(CGPoint) {}
    // Moves to the state and, unless it failed, calls the action.
    void transition(UIGestureRecognizerState state);
    CGPoint start() const { return start_; }

private:
    Action action_;
    UIGestureRecognizerState state_ = UIGestureRecognizerStatePossible;
    UIView* view_ = nullptr;
    bool enabled_ = true;
    bool delaysTouchesBegan_ = false;
    bool cancelsTouchesInView_ = true;
    bool recognized_ = false;
    CGPoint start_{0, 0};
    CGPoint location_{0, 0};
};

// Two fingers: the scale since the gesture began.
class UIPinchGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale) { scale_ = scale; }

private:
    CGFloat scale_ = 1;
};

// One finger dragging: begins once it has moved 10 points, then changes with every move and ends
// when the finger lifts. Its translation runs from where the finger came down.
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    CGPoint translation() const { return translation_; }
    void setTranslation(CGPoint translation) { translation_ = translation; }

protected:
    void moved(CGPoint point) override;
    void ended(CGPoint point) override;

private:
    CGPoint translation_{0, 0};
};

// One finger down and up within 10 points. It leaves controls (buttons) under it their own taps.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    bool shouldWatchTouchOn(const UIView* touched) const override;

protected:
    void moved(CGPoint point) override;
    void ended(CGPoint point) override;
};

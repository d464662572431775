#pragma once

#include <functional>
#include <string>
#include <vector>

#include "UIKit/UIView.h"

enum UIControlState : unsigned {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1 << 0,
    UIControlStateDisabled = 1 << 1,
    UIControlStateSelected = 1 << 2,
};

enum UIControlEvents : unsigned {
    UIControlEventTouchDown = 1 << 0,
    UIControlEventTouchUpInside = 1 << 6,
    UIControlEventTouchUpOutside = 1 << 7,
    UIControlEventTouchCancel = 1 << 8,
    UIControlEventValueChanged = 1 << 12,
};

// A view that follows a finger: highlighted while the finger is down on it, and sending its
// actions on touch down and on touch up inside (or outside). A disabled control does nothing.
class UIControl : public UIView {
public:
    explicit UIControl(const CGRect& frame);

    bool isKindOfClassNamed(const std::string& className) const override;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    // The current state bits.
    unsigned state() const;

    // The action runs on each of the events (bits of UIControlEvents).
    void addTarget(std::function<void()> action, unsigned events);
    void removeAllTargets() { targets_.clear(); }
    void sendActionsForControlEvents(unsigned events);

    void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;

private:
    // Inside the bounds grown by the slop UIKit allows a finger.
    bool isInside(const UITouchSet& touches) const;

    bool enabled_ = true;
    bool highlighted_ = false;
    bool selected_ = false;
    bool tracking_ = false;
    std::vector<std::pair<unsigned, std::function<void()>>> targets_;
};

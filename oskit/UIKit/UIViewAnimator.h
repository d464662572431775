#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CoreGraphics/CGAffineTransform.h"
#include "CoreGraphics/CGGeometry.h"
#include "Foundation/NSRunLoop.h"

class UIView;

// Runs the views' animations on the main run loop: collects the animatable values a block
// changes, puts them back, then moves them to their targets frame by frame.
class UIViewAnimator : public NSRunLoopSource {
public:
    struct Values {
        CGRect frame;
        CGFloat alpha;
        CGAffineTransform transform;
    };

    static UIViewAnimator& shared();

    void animate(double duration, const std::function<void()>& animations, const std::function<void(bool)>& completion);
    // A setter of the view is about to change an animatable value.
    void willChange(UIView* view);
    // The view goes away: its animations end without their completions.
    void viewWillGoAway(UIView* view);
    bool isAnimating(const UIView* view) const;

    double fireDate() const override;
    void fire(NSRunLoop& runLoop) override;

private:
    struct Group;
    struct Track {
        UIView* view;
        Values from;
        Values to;
        std::shared_ptr<Group> group;
    };

    UIViewAnimator() = default;
    void schedule();
    void apply(Track& track, double progress);
    void drop(const UIView* view, bool orphan);

    std::vector<std::pair<UIView*, Values>>* recording_ = nullptr;
    std::vector<Track> tracks_;
    std::vector<std::shared_ptr<Group>> groups_;
    double next_ = 0;
    bool scheduled_ = false;
};

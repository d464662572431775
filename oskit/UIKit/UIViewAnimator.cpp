#include "UIKit/UIViewAnimator.h"

#include <algorithm>

#include "UIKit/UIView.h"

namespace {

const double kFramePeriod = 1.0 / 60.0;

CGFloat mix(CGFloat from, CGFloat to, double t) { return from + (to - from) * CGFloat(t); }

bool sameValues(const UIViewAnimator::Values& a, const UIViewAnimator::Values& b) {
    const CGAffineTransform& s = a.transform;
    const CGAffineTransform& t = b.transform;
    return CGRectEqualToRect(a.frame, b.frame) && a.alpha == b.alpha && s.a == t.a && s.b == t.b && s.c == t.c &&
           s.d == t.d && s.tx == t.tx && s.ty == t.ty;
}

UIViewAnimator::Values valuesOf(const UIView* view) { return {view->frame(), view->alpha(), view->transform()}; }

}  // namespace

struct UIViewAnimator::Group {
    double start;
    double duration;
    std::function<void(bool)> completion;
    bool interrupted = false;
    bool orphaned = false;
};

// Never destroyed: views that outlive the other statics still tell it when they go away.
UIViewAnimator& UIViewAnimator::shared() {
    static UIViewAnimator* animator = new UIViewAnimator();
    return *animator;
}

void UIViewAnimator::animate(double duration, const std::function<void()>& animations,
                             const std::function<void(bool)>& completion) {
    std::vector<std::pair<UIView*, Values>> recorded;
    std::vector<std::pair<UIView*, Values>>* outer = recording_;
    recording_ = &recorded;
    if (animations) animations();
    recording_ = outer;

    const double now = NSRunLoop::mainRunLoop().clock().now();
    auto group = std::make_shared<Group>(Group{now, std::max(0.0, duration), completion});
    groups_.push_back(group);
    for (auto& [view, from] : recorded) {
        if (!UIView::isLive(view)) continue;
        const Values to = valuesOf(view);
        if (sameValues(from, to)) continue;
        drop(view, false);
        tracks_.push_back(Track{view, from, to, group});
        apply(tracks_.back(), 0);
    }
    schedule();
}

void UIViewAnimator::willChange(UIView* view) {
    if (!recording_) return;
    auto seen = std::find_if(recording_->begin(), recording_->end(),
                             [view](const std::pair<UIView*, Values>& entry) { return entry.first == view; });
    if (seen == recording_->end()) recording_->push_back({view, valuesOf(view)});
}

void UIViewAnimator::drop(const UIView* view, bool orphan) {
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (it->view == view) {
            (orphan ? it->group->orphaned : it->group->interrupted) = true;
            it = tracks_.erase(it);
        } else {
            ++it;
        }
    }
}

void UIViewAnimator::viewWillGoAway(UIView* view) {
    if (recording_) {
        recording_->erase(std::remove_if(recording_->begin(), recording_->end(),
                                         [view](const std::pair<UIView*, Values>& e) { return e.first == view; }),
                          recording_->end());
    }
    drop(view, true);
}

bool UIViewAnimator::isAnimating(const UIView* view) const {
    return std::any_of(tracks_.begin(), tracks_.end(), [view](const Track& t) { return t.view == view; });
}

void UIViewAnimator::apply(Track& track, double progress) {
    // Eased in and out.
    const double t = progress * progress * (3 - 2 * progress);
    const Values& a = track.from;
    const Values& b = track.to;
    const CGRect frame =
        CGRectMake(mix(a.frame.origin.x, b.frame.origin.x, t), mix(a.frame.origin.y, b.frame.origin.y, t),
                   mix(a.frame.size.width, b.frame.size.width, t), mix(a.frame.size.height, b.frame.size.height, t));
    const CGAffineTransform& s = a.transform;
    const CGAffineTransform& e = b.transform;
    const CGAffineTransform transform{mix(s.a, e.a, t), mix(s.b, e.b, t),   mix(s.c, e.c, t),
                                      mix(s.d, e.d, t), mix(s.tx, e.tx, t), mix(s.ty, e.ty, t)};
    std::vector<std::pair<UIView*, Values>>* outer = recording_;
    recording_ = nullptr;
    track.view->setFrame(frame);
    track.view->setAlpha(mix(a.alpha, b.alpha, t));
    track.view->setTransform(transform);
    recording_ = outer;
}

void UIViewAnimator::schedule() {
    if (groups_.empty()) {
        if (scheduled_) NSRunLoop::mainRunLoop().removeSource(this);
        scheduled_ = false;
        return;
    }
    const double now = NSRunLoop::mainRunLoop().clock().now();
    double end = now + kFramePeriod;
    for (const auto& group : groups_) end = std::min(end, group->start + group->duration);
    next_ = std::max(now, end);
    if (!scheduled_) NSRunLoop::mainRunLoop().addSource(this);
    scheduled_ = true;
}

double UIViewAnimator::fireDate() const { return next_; }

void UIViewAnimator::fire(NSRunLoop& runLoop) {
    const double now = runLoop.clock().now();
    std::vector<std::shared_ptr<Group>> finished;
    for (auto it = groups_.begin(); it != groups_.end();) {
        if (now >= (*it)->start + (*it)->duration) {
            finished.push_back(*it);
            it = groups_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        const Group& group = *it->group;
        const double progress = group.duration > 0 ? std::min(1.0, (now - group.start) / group.duration) : 1.0;
        apply(*it, progress);
        if (progress >= 1.0) {
            it = tracks_.erase(it);
        } else {
            ++it;
        }
    }
    schedule();
    for (const auto& group : finished) {
        if (group->completion && !group->orphaned) group->completion(!group->interrupted);
    }
}

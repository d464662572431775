#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreGraphics/CGContext.h"
#include "CoreGraphics/CGGeometry.h"
#include "QuartzCore/CALayer.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIResponder.h"

class UIWindow;

// A rectangle of the screen in a tree of views. Views do not own each other: whoever creates a
// view keeps it, and a view that goes away leaves its superview and lets go of its subviews.
class UIView : public UIResponder {
public:
    explicit UIView(const CGRect& frame);
    ~UIView() override;

    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    // The run-time class test by class name.
    virtual bool isKindOfClassNamed(const std::string& className) const;

    CGRect frame() const { return frame_; }
    void setFrame(const CGRect& frame);
    CGRect bounds() const { return CGRectMake(0, 0, frame_.size.width, frame_.size.height); }
    CGFloat contentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(CGFloat scale);
    CALayer* layer() const { return layer_.get(); }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    UIColorRGBA backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(UIColorRGBA colour) { backgroundColor_ = colour; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The view itself or the first of its descendants (depth first) with the tag, or null.
    UIView* viewWithTag(int tag);
    // Views that do not take touches let them through to the views below.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }

    // Draws the view's own content in its coordinates (points, origin top left, y down); the
    // view's background by default. Subviews draw after it, over it.
    virtual void drawRect(CGContextRef context);
    // Whether drawRect paints anything.
    virtual bool drawsContent() const { return backgroundColor_.alpha > 0; }
    // The text a person reads on the view, for finding it; empty by default.
    virtual std::string accessibilityText() const { return std::string(); }

    void addSubview(UIView* view);
    void removeFromSuperview();
    const std::vector<UIView*>& subviews() const { return subviews_; }
    UIView* superview() const { return superview_; }
    virtual UIWindow* window() const;

    void setNeedsLayout() { needsLayout_ = true; }
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    virtual void layoutSubviews();
    virtual void didMoveToWindow();

    CGPoint convertPointFromWindow(CGPoint point) const;
    CGRect convertRectFromView(const CGRect& rect, const UIView* view) const;
    // The deepest visible view that takes touches under a point of this view's coordinates, or
    // null.
    UIView* hitTest(CGPoint point);

    // Whether the view exists still (touches outlive the views they began on).
    static bool isLive(const UIView* view);

    // Animation blocks: changes made inside take effect at once; the last committed block's
    // duration is kept for tests.
    static void beginAnimations();
    static void setAnimationDuration(double duration);
    static void setAnimationBeginsFromCurrentState(bool fromCurrentState);
    static void commitAnimations();
    static double lastAnimationDuration();

protected:
    UIView(const CGRect& frame, std::unique_ptr<CALayer> layer);

private:
    CGPoint originInWindow() const;
    void notifyMovedToWindow();

    CGRect frame_;
    CGFloat contentScaleFactor_ = 1;
    std::unique_ptr<CALayer> layer_;
    bool hidden_ = false;
    UIColorRGBA backgroundColor_ = UIColorClear;
    int tag_ = 0;
    bool userInteractionEnabled_ = true;
    bool needsLayout_ = true;
    UIView* superview_ = nullptr;
    std::vector<UIView*> subviews_;
};

class UIWindow : public UIView {
public:
    explicit UIWindow(const CGRect& frame);
    ~UIWindow() override;

    bool isKindOfClassNamed(const std::string& className) const override;
    UIWindow* window() const override { return const_cast<UIWindow*>(this); }

    // Becomes the window that receives touches.
    void makeKeyAndVisible();
    static UIWindow* keyWindow();
};

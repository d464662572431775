#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreGraphics/CGContext.h"
#include "CoreGraphics/CGGeometry.h"
#include "QuartzCore/CALayer.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIResponder.h"

class UIGestureRecognizer;
class UIImage;
class UIWindow;

enum UIViewAutoresizing {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

// A rectangle of the screen in a tree of views. Views do not own each other: whoever creates a
// view keeps it (or hands it to a view with adoptSubview), and a view that goes away leaves its
// superview and lets go of its subviews.
class UIView : public UIResponder {
public:
    explicit UIView(const CGRect& frame);
    ~UIView() override;

    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    // The run-time class test by class name.
    virtual bool isKindOfClassNamed(const std::string& className) const;

    CGRect frame() const { return frame_; }
    void setFrame(const CGRect& frame);  // animatable
    CGRect bounds() const { return CGRectMake(0, 0, frame_.size.width, frame_.size.height); }
    CGPoint center() const;
    // Moves the frame so that its middle is at the point; animatable.
    void setCenter(CGPoint center);
    // Drawn about the view's centre; the frame, hit testing and touches do not follow it.
    // Animatable.
    CGAffineTransform transform() const { return transform_; }
    void setTransform(CGAffineTransform transform);
    // The view and its subviews drawn this opaque; a view below 0.01 takes no touches.
    // Animatable.
    CGFloat alpha() const { return alpha_; }
    void setAlpha(CGFloat alpha);
    CGFloat contentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(CGFloat scale);
    CALayer* layer() const { return layer_.get(); }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    UIColorRGBA backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(UIColorRGBA colour) { backgroundColor_ = colour; }
    // A background colour made from an image: the image repeated from the view's origin, or for
    // a resizable image, stretched over the bounds. Null for none.
    std::shared_ptr<UIImage> backgroundPatternImage() const { return backgroundPattern_; }
    void setBackgroundPatternImage(std::shared_ptr<UIImage> image);
    // UIViewAutoresizing bits, kept for the layout code that reads them.
    unsigned autoresizingMask() const { return autoresizing_; }
    void setAutoresizingMask(unsigned mask) { autoresizing_ = mask; }
    // The name a person hears for the view; tests find views by it.
    const std::string& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(const std::string& label) { accessibilityLabel_ = label; }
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
    virtual bool drawsContent() const;
    // The text a person reads on the view, for finding it; empty by default.
    virtual std::string accessibilityText() const { return std::string(); }

    void addSubview(UIView* view);
    // Adds the view and keeps it until this view goes away, also after it leaves this view.
    template <typename View>
    View* adoptSubview(std::unique_ptr<View> view) {
        View* raw = view.get();
        owned_.push_back(std::move(view));
        addSubview(raw);
        return raw;
    }
    // Hands back an adopted subview (null for one this view does not keep), out of the tree.
    std::unique_ptr<UIView> releaseAdoptedSubview(UIView* view);
    void removeFromSuperview();
    void bringSubviewToFront(UIView* view);
    void sendSubviewToBack(UIView* view);
    const std::vector<UIView*>& subviews() const { return subviews_; }
    UIView* superview() const { return superview_; }
    // Whether the view is the other view or lies inside it.
    bool isDescendantOfView(const UIView* view) const;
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
    virtual UIView* hitTest(CGPoint point);

    // Gesture recognisers see the touches of this view and of its subviews first; the view keeps
    // them.
    UIGestureRecognizer* addGestureRecognizer(std::unique_ptr<UIGestureRecognizer> recognizer);
    const std::vector<std::unique_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return gestures_; }

    // Whether the view exists still (touches outlive the views they began on).
    static bool isLive(const UIView* view);

    // Animation blocks: changes made inside take effect at once; the last committed block's
    // duration is kept for tests.
    static void beginAnimations();
    static void setAnimationDuration(double duration);
    static void setAnimationBeginsFromCurrentState(bool fromCurrentState);
    static void commitAnimations();
    static double lastAnimationDuration();

    // Changes of the animatable properties made by the block move there over the duration on the
    // main run loop's clock (eased in and out); the completion runs when they have arrived, with
    // false when a later animation of the same property took over. It does not run for views
    // that went away first.
    static void animateWithDuration(double duration, const std::function<void()>& animations,
                                    const std::function<void(bool)>& completion = nullptr);

protected:
    UIView(const CGRect& frame, std::unique_ptr<CALayer> layer);

public:
    // The offset of the subviews' coordinates: a scroll view's content offset.
    virtual CGPoint contentOrigin() const { return CGPointMake(0, 0); }

protected:
    // Where the root of this view's tree lies on the screen.
    virtual CGPoint rootOrigin() const { return CGPointMake(0, 0); }
    // The hit test of a view taken as shown, whatever its hidden flag.
    UIView* hitTestShown(CGPoint point);

private:
    void detachFromSuperview();
    CGPoint originInWindow() const;
    void notifyMovedToWindow();
    void drawBackground(CGContextRef context);

    CGRect frame_;
    CGAffineTransform transform_ = CGAffineTransformIdentity;
    CGFloat alpha_ = 1;
    std::shared_ptr<UIImage> backgroundPattern_;
    unsigned autoresizing_ = UIViewAutoresizingNone;
    std::string accessibilityLabel_;
    std::vector<std::unique_ptr<UIView>> owned_;
    std::vector<std::unique_ptr<UIGestureRecognizer>> gestures_;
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

typedef CGFloat UIWindowLevel;
const UIWindowLevel UIWindowLevelNormal = 0;
const UIWindowLevel UIWindowLevelAlert = 2000;

// A root of views on the screen at its frame, hidden until shown. Visible windows are drawn and
// touched in the order of their levels, the newest of a level on top.
class UIWindow : public UIView {
public:
    explicit UIWindow(const CGRect& frame);
    ~UIWindow() override;

    bool isKindOfClassNamed(const std::string& className) const override;
    UIWindow* window() const override { return const_cast<UIWindow*>(this); }
    // A window hit-tests its views whether or not it is shown; touches on the screen reach only
    // the shown windows.
    UIView* hitTest(CGPoint point) override;

    UIWindowLevel windowLevel() const { return level_; }
    void setWindowLevel(UIWindowLevel level) { level_ = level; }

    // Becomes the key window and is shown.
    void makeKeyAndVisible();
    void makeKeyWindow();
    void resignKeyWindow();
    bool isKeyWindow() const { return keyWindow() == this; }
    static UIWindow* keyWindow();
    // Every window, bottom to top (hidden ones included).
    static std::vector<UIWindow*> windowsByLevel();

protected:
    CGPoint rootOrigin() const override { return frame().origin; }

private:
    UIWindowLevel level_ = UIWindowLevelNormal;
};

#pragma once

#include <memory>
#include <string>

#include "Foundation/NSRunLoop.h"
#include "UIKit/UIView.h"

enum UIProgressHUDMode {
    UIProgressHUDModeIndeterminate = 0,       // a spinner
    UIProgressHUDModeDeterminate = 1,         // a pie filling with the progress
    UIProgressHUDModeAnnularDeterminate = 2,  // a ring filling with the progress
    UIProgressHUDModeDeterminateHorizontalBar = 3,
    UIProgressHUDModeText = 4,        // the texts only
    UIProgressHUDModeCustomView = 5,  // the custom view in place of the indicator
};

// The system-style progress overlay: a dark rounded box, centred in the view it covers, with an
// indicator and up to two lines of text (a label and details under it). It covers the whole of
// that view and takes every touch on it while shown.
class UIProgressHUD : public UIView {
public:
    // Covers the view's bounds; add it to the view to show it there.
    explicit UIProgressHUD(const UIView& view);
    ~UIProgressHUD() override;

    bool isKindOfClassNamed(const std::string& className) const override;

    UIProgressHUDMode mode() const { return mode_; }
    void setMode(UIProgressHUDMode mode) { mode_ = mode; }
    const std::string& labelText() const { return labelText_; }
    void setLabelText(const std::string& text) { labelText_ = text; }
    const std::string& detailsLabelText() const { return detailsText_; }
    void setDetailsLabelText(const std::string& text) { detailsText_ = text; }
    float progress() const { return progress_; }
    void setProgress(float progress) { progress_ = progress; }
    // A box as high as it is wide.
    bool isSquare() const { return square_; }
    void setSquare(bool square) { square_ = square; }
    // The covered view darkened around the box.
    bool dimsBackground() const { return dimBackground_; }
    void setDimBackground(bool dim) { dimBackground_ = dim; }
    CGFloat margin() const { return margin_; }
    void setMargin(CGFloat margin) { margin_ = margin; }
    // The box's offset down from the centre, in points.
    CGFloat yOffset() const { return yOffset_; }
    void setYOffset(CGFloat offset) { yOffset_ = offset; }
    void setRemoveFromSuperViewOnHide(bool remove) { removeOnHide_ = remove; }
    // Shown at its own size in the indicator's place in the custom-view mode; the HUD keeps it.
    UIView* customView() const { return customView_.get(); }
    void setCustomView(std::unique_ptr<UIView> view);

    void show(bool animated);
    void hide(bool animated);
    // Hides it once the run loop's clock has moved on by the delay.
    void hide(bool animated, double delay);
    bool isShowing() const { return !isHidden(); }
    bool wasShownAnimated() const { return animated_; }

    // The box in the HUD's coordinates.
    CGRect boxFrame() const;

    void drawRect(CGContextRef context) override;
    bool drawsContent() const override { return true; }
    std::string accessibilityText() const override { return labelText_; }

private:
    class DelayedHide;

    CGSize indicatorSize() const;
    void drawIndicator(CGContextRef context, CGRect area) const;
    void cancelDelayedHide();

    UIProgressHUDMode mode_ = UIProgressHUDModeIndeterminate;
    std::string labelText_;
    std::string detailsText_;
    float progress_ = 0;
    bool square_ = false;
    bool dimBackground_ = false;
    CGFloat margin_ = 20;
    CGFloat yOffset_ = 0;
    bool removeOnHide_ = false;
    bool animated_ = false;
    std::unique_ptr<DelayedHide> delayedHide_;
    std::unique_ptr<UIView> customView_;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIView.h"

class NSTimer;
class PopwidowViewController;
class TulmShowController;
class UIGestureRecognizer;
class UIViewController;

// The floating button's own window at the alert level: dragged anywhere, it snaps to the nearest
// edge when let go; a tap opens or closes its menu; a few idle seconds fade it; it turns with the
// device.
class TulmWindowTouch : public UIWindow {
public:
    static constexpr CGFloat kRestAlpha = 0.3;
    static constexpr CGFloat kTouchedAlpha = 0.8;
    static constexpr double kFadeDelay = 4.0;
    static constexpr double kFadeDuration = 2.0;

    // initWithFrame.
    explicit TulmWindowTouch(const CGRect& frame);
    ~TulmWindowTouch() override;

    PopwidowViewController* popcontroller() const { return m_popcontroller.get(); }
    void setViewController(UIViewController* viewController, bool isLandspace, const std::string& accessToken,
                           TulmShowController* delegate);

    void locationChange(UIGestureRecognizer& pan);
    void click();
    void changeColor();
    void orientationChanged();
    void rotation_icon(const CGRect& frame, CGFloat roate);

    // Where a drag let go at the point ends: the new centre for the window's current size on a
    // screen of the size.
    static CGPoint snappedCentre(CGPoint touch, CGSize window, CGSize screen);

private:
    void scheduleFade();
    void cancelFades();

    std::unique_ptr<PopwidowViewController> m_popcontroller;
    std::vector<std::weak_ptr<NSTimer>> m_fades;
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
    bool m_observing = false;
};

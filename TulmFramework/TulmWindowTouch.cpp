#include "TulmWindowTouch.h"

#include <algorithm>

#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSTimer.h"
#include "PopwidowViewController.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIScreen.h"

TulmWindowTouch::TulmWindowTouch(const CGRect& frame) : UIWindow(frame) {
    setBackgroundColor(UIColorClear);
    setWindowLevel(UIWindowLevelAlert);
    m_popcontroller = std::make_unique<PopwidowViewController>(this);
    m_popcontroller->view()->setAlpha(kRestAlpha);
    addSubview(m_popcontroller->view());
    setUserInteractionEnabled(true);
    auto pan = std::make_unique<UIPanGestureRecognizer>([this](UIGestureRecognizer& g) { locationChange(g); });
    pan->setDelaysTouchesBegan(true);
    addGestureRecognizer(std::move(pan));
    addGestureRecognizer(std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer&) { click(); }));
}

TulmWindowTouch::~TulmWindowTouch() {
    cancelFades();
    if (m_observing) {
        NSNotificationCenter::defaultCenter().removeObserver(this);
        UIDevice::currentDevice().endGeneratingDeviceOrientationNotifications();
    }
}

void TulmWindowTouch::setViewController(UIViewController* viewController, bool isLandspace,
                                        const std::string& accessToken, TulmShowController* delegate) {
    UIDevice& device = UIDevice::currentDevice();
    if (!m_observing) {
        device.beginGeneratingDeviceOrientationNotifications();
        NSNotificationCenter::defaultCenter().addObserver(
            this, [this](const NSNotification&) { orientationChanged(); }, UIDeviceOrientationDidChangeNotification,
            &device);
        m_observing = true;
    }
    m_popcontroller->setViewController(viewController, isLandspace, accessToken, delegate);
}

void TulmWindowTouch::scheduleFade() {
    std::weak_ptr<bool> life = m_life;
    m_fades.push_back(NSTimer::scheduledTimerWithTimeInterval(kFadeDelay, false, [this, life](NSTimer&) {
        if (!life.expired()) changeColor();
    }));
}

void TulmWindowTouch::cancelFades() {
    for (const std::weak_ptr<NSTimer>& fade : m_fades)
        if (std::shared_ptr<NSTimer> timer = fade.lock()) timer->invalidate();
    m_fades.clear();
}

void TulmWindowTouch::changeColor() {
    UIView* content = m_popcontroller->view();
    UIView::animateWithDuration(kFadeDuration, [content] { content->setAlpha(kRestAlpha); });
}

void TulmWindowTouch::click() {
    m_popcontroller->view()->setAlpha(kTouchedAlpha);
    m_popcontroller->showTap();
    scheduleFade();
}

void TulmWindowTouch::locationChange(UIGestureRecognizer& pan) {
    const CGPoint touch = pan.locationInView(nullptr);
    switch (pan.state()) {
        case UIGestureRecognizerStateBegan:
            cancelFades();
            m_popcontroller->view()->setAlpha(kTouchedAlpha);
            break;
        case UIGestureRecognizerStateChanged:
            setCenter(touch);
            break;
        case UIGestureRecognizerStateEnded: {
            scheduleFade();
            const CGPoint centre = snappedCentre(touch, frame().size, UIScreen::mainScreen()->bounds().size);
            UIView::animateWithDuration(0.2, [this, centre] { setCenter(centre); });
            break;
        }
        default:
            break;
    }
}

CGPoint TulmWindowTouch::snappedCentre(CGPoint p, CGSize window, CGSize screen) {
    const CGFloat w = window.width, h = window.height, sw = screen.width, sh = screen.height;
    if (p.x <= sw / 2) {
        if (p.y <= h / 2 + 40 && p.x >= w / 2 + 20) return CGPointMake(p.x, h / 2);
        if (p.y >= sh - h / 2 - 40 && p.x >= w / 2 + 20) return CGPointMake(p.x, sh - h / 2);
        if (p.x < w / 2 + 15 && p.y > sh - h / 2) return CGPointMake(w / 2, sh - h / 2);
        return CGPointMake(w / 2, std::max(p.y, h / 2));
    }
    if (p.y <= h / 2 + 40 && p.x < sw - w / 2 - 20) return CGPointMake(p.x, h / 2);
    if (p.y >= sh - h / 2 - 40 && p.x < sw - w / 2 - 20) return CGPointMake(p.x, sh - h / 2);
    if (p.x > sw - w / 2 - 15 && p.y < h / 2) return CGPointMake(sw - w / 2, h / 2);
    return CGPointMake(sw - w / 2, std::min(p.y, sh - h / 2));
}

void TulmWindowTouch::orientationChanged() {
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat side = PopwidowViewController::kLogoSide;
    switch (UIDevice::currentDevice().orientation()) {
        case UIDeviceOrientationPortrait:
            rotation_icon(CGRectMake(0, 0, side, side), 0);
            break;
        case UIDeviceOrientationPortraitUpsideDown:
            rotation_icon(CGRectMake(screen.width - side, screen.height - side, side, side), 180);
            break;
        case UIDeviceOrientationLandscapeLeft:
            rotation_icon(CGRectMake(screen.width - side, 0, side, side), 90);
            break;
        case UIDeviceOrientationLandscapeRight:
            rotation_icon(CGRectMake(0, screen.height - side, side, side), 270);
            break;
        default:
            break;
    }
}

void TulmWindowTouch::rotation_icon(const CGRect& frame, CGFloat roate) {
    setFrame(frame);
    m_popcontroller->removeView();
    m_popcontroller->addView(roate);
}

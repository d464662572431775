#include "PopwidowViewController.h"

#include <cstdlib>

#include "Foundation/NSLog.h"
#include "TulmNavViewController.h"
#include "TulmResource.h"
#include "TulmSettingViewController.h"
#include "TulmShowController.h"
#include "TulmWindowTouch.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UIScreen.h"

namespace {

std::unique_ptr<UIButton> menuButton(const CGRect& frame, const std::string& normal, const std::string& pressed,
                                     const std::string& label) {
    auto button = std::make_unique<UIButton>(frame);
    button->setImage(TulmResource::image(normal), UIControlStateNormal);
    button->setImage(TulmResource::image(pressed), UIControlStateHighlighted);
    button->setAccessibilityLabel(label);
    return button;
}

}  // namespace

PopwidowViewController::PopwidowViewController(TulmWindowTouch* window) : m_popOverWindow(window) {
    CGRect frame = view()->frame();
    if (std::atof(UIDevice::currentDevice().systemVersion().c_str()) > 6) {
        frame.origin.y += 20;
        frame.size.height -= 20;
        UIApplication::sharedApplication().setStatusBarStyle(1);
    } else {
        frame.origin.x = 0;
    }
    view()->setFrame(frame);
}

PopwidowViewController::~PopwidowViewController() = default;

void PopwidowViewController::loadView() {
    setView(std::make_unique<UIView>(CGRectMake(0, 0, kOpenLength, kOpenLength)));
}

void PopwidowViewController::setViewController(UIViewController* viewController, bool isLandspace,
                                               const std::string& accessToken, TulmShowController* delegate) {
    m_fromViewController = viewController;
    m_landscape = isLandspace;
    m_delegate = delegate;
    m_accessToken = accessToken;
}

void PopwidowViewController::setPopView() {
    m_floatButton = std::make_unique<UIImageView>(CGRectMake(0, 0, kLogoSide, kLogoSide));
    if (std::shared_ptr<UIImage> logo = TulmResource::image("harnvik_company_logo.png"))
        m_floatButton->setImage(logo->CGImage());
    m_floatButton->setAccessibilityLabel("助手");
    view()->addSubview(m_floatButton.get());

    m_buttonBackground = std::make_unique<UIView>(CGRectMake(kLogoSide, 0, kStripWidth, kLogoSide));
    auto background = std::make_unique<UIImageView>(CGRectMake(0, 0, kStripWidth, kLogoSide));
    if (std::shared_ptr<UIImage> image = TulmResource::image("harnvik_float_background.png"))
        background->setImage(image->CGImage());
    m_buttonBackground->adoptSubview(std::move(background));
    m_serviceButton = m_buttonBackground->adoptSubview(
        menuButton(CGRectMake(10, 0, 47, 47), "icon_ser.png", "icon_ser_cl.png", "客服"));
    m_serviceButton->addTarget([this] { serviceClick(); }, UIControlEventTouchUpInside);
    m_accountButton = m_buttonBackground->adoptSubview(
        menuButton(CGRectMake(57, 0, 47, 47), "icon_ac.png", "icon_ac_cl.png", "账号"));
    m_accountButton->addTarget([this] { accountClick(); }, UIControlEventTouchUpInside);
    view()->addSubview(m_buttonBackground.get());
    m_show = 0;
    m_buttonBackground->setHidden(true);
}

void PopwidowViewController::addView(CGFloat angle) {
    view()->setBackgroundColor(UIColorClear);
    setPopView();
    const CGAffineTransform turn = CGAffineTransformMakeRotation(angle * M_PI / 180);
    m_floatButton->setTransform(turn);
    m_buttonBackground->setTransform(turn);
}

void PopwidowViewController::removeView() {
    m_floatButton.reset();
    m_buttonBackground.reset();
    m_serviceButton = nullptr;
    m_accountButton = nullptr;
}

void PopwidowViewController::showTap() {
    if (!m_buttonBackground) return;
    const CGRect frame = m_popOverWindow->frame();
    const CGFloat x = frame.origin.x, y = frame.origin.y;
    if (m_show == 0) {
        const CGRect screen = UIScreen::mainScreen()->bounds();
        if (!m_landscape) {
            m_popOverWindow->setFrame(CGRectMake(x, y, kOpenLength, kLogoSide));
            if (x + kOpenLength > screen.size.width) {
                UIView::animateWithDuration(0.2, [&] {
                    m_popOverWindow->setFrame(CGRectMake(screen.size.width - kOpenLength, y, kOpenLength, kLogoSide));
                });
            }
        } else {
            m_popOverWindow->setFrame(CGRectMake(x, y, kLogoSide, kOpenLength));
            if (y + kOpenLength > screen.size.height) {
                UIView::animateWithDuration(0.2, [&] {
                    m_popOverWindow->setFrame(CGRectMake(x, screen.size.height - kOpenLength, kLogoSide, kOpenLength));
                });
            }
        }
        m_buttonBackground->setHidden(false);
        m_show = 1;
    } else {
        m_popOverWindow->setFrame(CGRectMake(x, y, kLogoSide, kLogoSide));
        m_buttonBackground->setHidden(true);
        m_show = 0;
    }
}

void PopwidowViewController::openPage(unsigned index) {
    if (!m_fromViewController) {
        NSLog("请初始化ViewController信息");
        return;
    }
    if (!m_destionController) {
        m_destionController = std::make_unique<TulmSettingViewController>(
            UIPageViewControllerTransitionStyleScroll, UIPageViewControllerNavigationOrientationHorizontal);
        m_destionNavController = std::make_unique<TulmNavViewController>(m_destionController.get());
        m_destionController->view()->setAutoresizingMask(UIViewAutoresizingFlexibleTopMargin);
        m_destionController->setMyDelegate(m_delegate);
    }
    m_destionController->setLandscape(m_landscape);
    m_destionController->setAccessToken(m_accessToken);
    m_destionController->setPageIndex(index);
    // The player has chosen: the menu folds, so the button comes back as a logo when the page
    // closes, not as an open menu over the game's header.
    if (m_show == 1) showTap();
    if (m_delegate) m_delegate->showController();
    m_fromViewController->presentViewController(m_destionNavController.get(), true);
}

#pragma once

#include <memory>
#include <string>

#include "UIKit/UIViewController.h"

class TulmNavViewController;
class TulmSettingViewController;
class TulmShowController;
class TulmWindowTouch;
class UIButton;
class UIImageView;

// The floating button's content: the logo and, beside it, the menu strip with the customer
// service and account buttons, which open the assistant's pager over the host's view.
class PopwidowViewController : public UIViewController {
public:
    static constexpr CGFloat kLogoSide = 50;
    static constexpr CGFloat kStripWidth = 95;
    static constexpr CGFloat kOpenLength = 145;

    // initWithPopWindow.
    explicit PopwidowViewController(TulmWindowTouch* window);
    ~PopwidowViewController() override;

    bool prefersStatusBarHidden() const override { return true; }
    void loadView() override;

    void setViewController(UIViewController* viewController, bool isLandspace, const std::string& accessToken,
                           TulmShowController* delegate);
    void setPopView();
    void addView(CGFloat angle);
    void removeView();
    void showTap();
    void serviceClick() { openPage(0); }
    void accountClick() { openPage(1); }

    bool landscape() const { return m_landscape; }
    int show() const { return m_show; }
    UIImageView* floatButton() const { return m_floatButton.get(); }
    UIView* buttonBackground() const { return m_buttonBackground.get(); }
    TulmSettingViewController* destionController() const { return m_destionController.get(); }

private:
    void openPage(unsigned index);

    TulmWindowTouch* m_popOverWindow;
    UIViewController* m_fromViewController = nullptr;
    TulmShowController* m_delegate = nullptr;
    bool m_landscape = false;
    std::string m_accessToken;
    int m_show = 0;
    std::unique_ptr<UIImageView> m_floatButton;
    std::unique_ptr<UIView> m_buttonBackground;
    UIButton* m_serviceButton = nullptr;
    UIButton* m_accountButton = nullptr;
    std::unique_ptr<TulmSettingViewController> m_destionController;
    std::unique_ptr<TulmNavViewController> m_destionNavController;
};

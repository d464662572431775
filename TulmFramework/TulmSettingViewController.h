#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TulmSwitchDelegate.h"
#include "UIKit/UIPageViewController.h"

class AccountViewController;
class FloatViewController;
class ServiceViewController;
class TulmShowController;

// The assistant's pager: the customer-service page and the account page side by side, with a
// tab strip under the navigation bar whose blue bar marks the page shown.
class TulmSettingViewController : public UIPageViewController,
                                  public UIPageViewControllerDataSource,
                                  public TulmSwitchDelegate {
public:
    TulmSettingViewController(UIPageViewControllerTransitionStyle style,
                              UIPageViewControllerNavigationOrientation orientation);
    ~TulmSettingViewController() override;

    unsigned pageIndex() const { return m_pageIndex; }
    void setPageIndex(unsigned index) { m_pageIndex = index; }
    void setMyDelegate(TulmShowController* delegate) { m_myDelegate = delegate; }
    void setAccessToken(const std::string& token) { m_accessToken = token; }
    void setLandscape(bool landscape) { m_landscape = landscape; }
    bool landscape() const { return m_landscape; }
    ServiceViewController* serviceViewController() const { return m_serviceViewController.get(); }
    AccountViewController* accountController() const { return m_accountController.get(); }
    UIView* blueBar() const { return m_blueBar; }
    UIView* serviceContainer() const { return m_serviceContainer; }
    UIView* accountContainer() const { return m_accountContainer; }

    void viewWillAppear(bool animated) override;
    void initNavigation();
    void addAction();
    void serviceTap();
    void accountTap();
    void showPage(unsigned index) override;
    void back();

    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return true; }
    // Whether it turns to the interface orientation (UIInterfaceOrientation).
    bool shouldAutorotateToInterfaceOrientation(int orientation) const;

    UIViewController* viewControllerBeforeViewController(UIPageViewController* pager, UIViewController* page) override;
    UIViewController* viewControllerAfterViewController(UIPageViewController* pager, UIViewController* page) override;

private:
    void moveBarUnder(UIView* half);
    void show(FloatViewController* page);
    FloatViewController* answer(FloatViewController* page);
    void retire();

    unsigned m_pageIndex = 0;
    TulmShowController* m_myDelegate = nullptr;
    std::string m_accessToken;
    bool m_landscape = false;
    std::unique_ptr<ServiceViewController> m_serviceViewController;
    std::unique_ptr<AccountViewController> m_accountController;
    // Pages replaced while they may still be running (a sub-page closing); let go on the next pass.
    std::vector<std::unique_ptr<UIViewController>> m_retired;
    UIView* m_container = nullptr;
    UIView* m_serviceContainer = nullptr;
    UIView* m_accountContainer = nullptr;
    UIView* m_blueBar = nullptr;
    int m_isFirstTime = 0;
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};

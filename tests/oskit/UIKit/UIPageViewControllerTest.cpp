#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIKit/UIApplication.h"
#include "UIKit/UIBarButtonItem.h"
#include "UIKit/UIButton.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIPageViewController.h"

namespace {

std::vector<std::string> g_appeared;

class Page : public UIViewController {
public:
    explicit Page(std::string name) : name_(std::move(name)) {}
    void viewWillAppear(bool) override { g_appeared.push_back(name_); }

private:
    std::string name_;
};

// Two pages side by side: nothing before the first or after the second.
class Pager : public UIPageViewController, public UIPageViewControllerDataSource {
public:
    Pager()
        : UIPageViewController(UIPageViewControllerTransitionStyleScroll,
                               UIPageViewControllerNavigationOrientationHorizontal) {
        setDataSource(this);
    }
    UIViewController* viewControllerBeforeViewController(UIPageViewController*, UIViewController* page) override {
        return page == &second ? &first : nullptr;
    }
    UIViewController* viewControllerAfterViewController(UIPageViewController*, UIViewController* page) override {
        return page == &first ? &second : nullptr;
    }
    Page first{"first"};
    Page second{"second"};
};

class UIPageViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_appeared.clear();
        window_.makeKeyAndVisible();
        window_.addSubview(host_.view());
    }

    void swipe(CGFloat dx) {
        UIApplication& app = UIApplication::sharedApplication();
        app.touchesBegan({{9, CGPointMake(160, 300)}});
        for (int i = 1; i <= 4; ++i) app.touchesMoved({{9, CGPointMake(160 + dx * i / 4, 300)}});
        app.touchesEnded({{9, CGPointMake(160 + dx, 300)}});
    }

    UIWindow window_{CGRectMake(0, 0, 320, 480)};
    UIViewController host_;
    Pager pager_;
    UINavigationController nav_{&pager_};
};

TEST_F(UIPageViewControllerTest, SwipesTurnToTheNeighbouringPagesAndStopAtTheEnds) {
    host_.presentViewController(&nav_, true);
    pager_.setViewControllers({&pager_.second}, UIPageViewControllerNavigationDirectionForward, false);
    EXPECT_EQ(g_appeared, std::vector<std::string>{"second"});
    swipe(-120);
    EXPECT_EQ(pager_.viewControllers().front(), &pager_.second) << "nothing lies after the last page";
    swipe(120);
    EXPECT_EQ(pager_.viewControllers().front(), &pager_.first);
    EXPECT_TRUE(pager_.first.view()->window());
    EXPECT_FALSE(pager_.second.view()->superview());
    swipe(30);
    EXPECT_EQ(pager_.viewControllers().front(), &pager_.first) << "a short swipe turns nothing";
    EXPECT_EQ(g_appeared, (std::vector<std::string>{"second", "first"}));
}

TEST_F(UIPageViewControllerTest, TheNavigationBarShowsTheLeftItemAboveThePage) {
    auto back = std::make_unique<UIButton>(CGRectMake(0, 0, 30, 30));
    int backs = 0;
    back->addTarget([&] { ++backs; }, UIControlEventTouchUpInside);
    UIButton* button = back.get();
    pager_.navigationItem().setLeftBarButtonItem(std::make_unique<UIBarButtonItem>(std::move(back)));
    host_.presentViewController(&nav_, true);
    pager_.setViewControllers({&pager_.first}, UIPageViewControllerNavigationDirectionForward, false);
    EXPECT_EQ(button->superview(), nav_.navigationBar());
    EXPECT_EQ(pager_.view()->frame().origin.y, UINavigationController::kBarHeight);
    UIApplication::sharedApplication().touchesBegan({{1, CGPointMake(20, 22)}});
    UIApplication::sharedApplication().touchesEnded({{1, CGPointMake(20, 22)}});
    EXPECT_EQ(backs, 1);
    nav_.setNavigationBarHidden(true, true);
    EXPECT_EQ(pager_.view()->frame().origin.y, 0);
}

TEST_F(UIPageViewControllerTest, DismissingAControllerPresentedFromAPageLetsThePagerAppearAgain) {
    host_.presentViewController(&nav_, true);
    pager_.setViewControllers({&pager_.first}, UIPageViewControllerNavigationDirectionForward, false);
    Page sub("sub");
    pager_.first.presentViewController(&sub, true);
    EXPECT_EQ(sub.view()->window(), &window_);
    sub.dismissViewControllerAnimated(true);
    EXPECT_FALSE(sub.view()->superview());
    EXPECT_EQ(g_appeared, (std::vector<std::string>{"first", "sub", "first"}));
    EXPECT_EQ(pager_.first.navigationController(), &nav_);
}

}  // namespace

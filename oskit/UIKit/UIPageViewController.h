#pragma once

#include <functional>
#include <vector>

#include "UIKit/UIViewController.h"

class UIPageViewController;

enum UIPageViewControllerTransitionStyle {
    UIPageViewControllerTransitionStylePageCurl = 0,
    UIPageViewControllerTransitionStyleScroll = 1,
};

enum UIPageViewControllerNavigationOrientation {
    UIPageViewControllerNavigationOrientationHorizontal = 0,
    UIPageViewControllerNavigationOrientationVertical = 1,
};

enum UIPageViewControllerNavigationDirection {
    UIPageViewControllerNavigationDirectionForward = 0,
    UIPageViewControllerNavigationDirectionReverse = 1,
};

// Where the pages come from when the person swipes; null: nothing lies that way.
class UIPageViewControllerDataSource {
public:
    virtual ~UIPageViewControllerDataSource() = default;
    virtual UIViewController* viewControllerBeforeViewController(UIPageViewController* pager,
                                                                 UIViewController* page) = 0;
    virtual UIViewController* viewControllerAfterViewController(UIPageViewController* pager,
                                                                UIViewController* page) = 0;
};

// Shows one page (a controller, not owned) filling its view, under any other subviews. A swipe along the navigation
// orientation of at least 50 points turns to the page after (finger towards the start) or
// before (towards the end), when the data source has one. The page shown hears viewWillAppear
// when it comes on screen.
class UIPageViewController : public UIViewController {
public:
    static constexpr CGFloat kSwipeDistance = 50;

    UIPageViewController(UIPageViewControllerTransitionStyle style,
                         UIPageViewControllerNavigationOrientation orientation);
    ~UIPageViewController() override;

    void loadView() override;
    void viewWillAppear(bool animated) override;

    UIPageViewControllerTransitionStyle transitionStyle() const { return style_; }
    UIPageViewControllerNavigationOrientation navigationOrientation() const { return orientation_; }
    UIPageViewControllerDataSource* dataSource() const { return dataSource_; }
    void setDataSource(UIPageViewControllerDataSource* dataSource) { dataSource_ = dataSource; }

    // Only the first controller is used (one page at a time).
    void setViewControllers(const std::vector<UIViewController*>& controllers,
                            UIPageViewControllerNavigationDirection direction, bool animated,
                            const std::function<void(bool)>& completion = nullptr);
    const std::vector<UIViewController*>& viewControllers() const { return pages_; }

protected:
    void childWillGoAway(UIViewController* child) override;

private:
    void swiped(CGFloat distance);

    UIPageViewControllerTransitionStyle style_;
    UIPageViewControllerNavigationOrientation orientation_;
    UIPageViewControllerDataSource* dataSource_ = nullptr;
    std::vector<UIViewController*> pages_;
};

#include "TulmSettingViewController.h"

#include "AccountViewController.h"
#include "Foundation/NSTimer.h"
#include "ServiceViewController.h"
#include "TulmPageChrome.h"
#include "TulmResource.h"
#include "TulmShowController.h"
#include "UIColorFlat.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UINavigationController.h"

namespace {

const CGFloat kStripHeight = 30;
const UIColorRGBA kLightGrey{0.85, 0.85, 0.85, 1};

}  // namespace

TulmSettingViewController::TulmSettingViewController(UIPageViewControllerTransitionStyle style,
                                                     UIPageViewControllerNavigationOrientation orientation)
    : UIPageViewController(style, orientation) {}

TulmSettingViewController::~TulmSettingViewController() = default;

void TulmSettingViewController::viewWillAppear(bool) {
    if (!m_isFirstTime) {
        initNavigation();
        m_isFirstTime = 1;
    }
    retire();
    m_serviceViewController = std::make_unique<ServiceViewController>(m_landscape);
    m_serviceViewController->view()->setAutoresizingMask(UIViewAutoresizingFlexibleTopMargin);
    m_serviceViewController->setPageIndex(0);
    m_accountController = std::make_unique<AccountViewController>(m_landscape);
    m_accountController->view()->setAutoresizingMask(UIViewAutoresizingFlexibleTopMargin);
    m_accountController->setPageIndex(1);
    m_accountController->setAccessToken(m_accessToken);
    FloatViewController* chosen =
        m_pageIndex == 0 ? static_cast<FloatViewController*>(m_serviceViewController.get()) : m_accountController.get();
    moveBarUnder(m_pageIndex == 0 ? m_serviceContainer : m_accountContainer);
    chosen->setDelegate(this);
    setDataSource(this);
    show(chosen);
    view()->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
}

void TulmSettingViewController::retire() {
    if (m_serviceViewController) m_retired.push_back(std::move(m_serviceViewController));
    if (m_accountController) m_retired.push_back(std::move(m_accountController));
    std::weak_ptr<bool> life = m_life;
    NSTimer::scheduledTimerWithTimeInterval(0, false, [this, life, count = m_retired.size()](NSTimer&) {
        if (!life.expired() && m_retired.size() >= count)
            m_retired.erase(m_retired.begin(), m_retired.begin() + long(count));
    });
}

void TulmSettingViewController::show(FloatViewController* page) {
    setViewControllers({page}, UIPageViewControllerNavigationDirectionForward, false);
}

void TulmSettingViewController::initNavigation() {
    TulmPageChrome::installNavigation(*this, m_landscape, [this] { back(); });
    const CGFloat width = TulmPageChrome::pageWidth(m_landscape);
    auto strip = std::make_unique<UIView>(CGRectMake(0, 0, width, kStripHeight));
    strip->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    m_container = view()->adoptSubview(std::move(strip));
    const std::pair<const char*, const char*> halves[] = {{"icon_meun_ser.png", "客服"}, {"icon_meun_ac.png", "账号"}};
    for (int i = 0; i < 2; ++i) {
        auto half = std::make_unique<UIView>(CGRectMake(i * width / 2, 0, width / 2, kStripHeight));
        half->setAccessibilityLabel(halves[i].second);
        auto icon = std::make_unique<UIImageView>(CGRectMake(width / 4 - 25, 6, 49, 17));
        if (std::shared_ptr<UIImage> image = TulmResource::image(halves[i].first)) icon->setImage(image->CGImage());
        half->adoptSubview(std::move(icon));
        auto line = std::make_unique<UIView>(CGRectMake(0, kStripHeight - 2, width / 2, 2));
        line->setBackgroundColor(kLightGrey);
        half->adoptSubview(std::move(line));
        (i == 0 ? m_serviceContainer : m_accountContainer) = m_container->adoptSubview(std::move(half));
    }
    auto divider = std::make_unique<UIView>(CGRectMake(width / 2 - 1.5, 0, 3, kStripHeight));
    divider->setBackgroundColor(kLightGrey);
    m_container->adoptSubview(std::move(divider));
    auto bar = std::make_unique<UIView>(CGRectMake(0, kStripHeight - 2, width / 2, 2));
    bar->setBackgroundColor(UIColorFlat::rgb(0, 147, 255));
    m_blueBar = m_container->adoptSubview(std::move(bar));
    addAction();
}

void TulmSettingViewController::addAction() {
    if (UINavigationController* navigation = navigationController()) {
        navigation->navigationBar()->setUserInteractionEnabled(true);
    }
    m_container->setUserInteractionEnabled(true);
    m_serviceContainer->addGestureRecognizer(
        std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer&) { serviceTap(); }));
    m_accountContainer->addGestureRecognizer(
        std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer&) { accountTap(); }));
}

void TulmSettingViewController::moveBarUnder(UIView* half) {
    if (!m_blueBar || !half) return;
    CGRect frame = m_blueBar->frame();
    frame.origin.x = half->frame().origin.x;
    m_blueBar->setFrame(frame);
    m_container->bringSubviewToFront(m_blueBar);
}

void TulmSettingViewController::serviceTap() {
    moveBarUnder(m_serviceContainer);
    m_pageIndex = 0;
    m_serviceViewController->setDelegate(this);
    show(m_serviceViewController.get());
}

void TulmSettingViewController::accountTap() {
    moveBarUnder(m_accountContainer);
    m_pageIndex = 1;
    m_accountController->setDelegate(this);
    show(m_accountController.get());
}

void TulmSettingViewController::showPage(unsigned index) {
    if (index == 0) moveBarUnder(m_serviceContainer);
    if (index == 1) moveBarUnder(m_accountContainer);
}

FloatViewController* TulmSettingViewController::answer(FloatViewController* page) {
    page->setDelegate(this);
    m_pageIndex = page->pageIndex();
    return page;
}

UIViewController* TulmSettingViewController::viewControllerBeforeViewController(UIPageViewController*,
                                                                                UIViewController* page) {
    return page == m_accountController.get() ? answer(m_serviceViewController.get()) : nullptr;
}

UIViewController* TulmSettingViewController::viewControllerAfterViewController(UIPageViewController*,
                                                                               UIViewController* page) {
    return page == m_serviceViewController.get() ? answer(m_accountController.get()) : nullptr;
}

unsigned TulmSettingViewController::supportedInterfaceOrientations() const {
    return m_landscape ? UIInterfaceOrientationMaskLandscape : UIInterfaceOrientationMaskPortrait;
}

bool TulmSettingViewController::shouldAutorotateToInterfaceOrientation(int orientation) const {
    if (m_landscape) {
        return orientation == UIInterfaceOrientationLandscapeLeft ||
               orientation == UIInterfaceOrientationLandscapeRight;
    }
    return orientation == UIInterfaceOrientationPortrait || orientation == UIInterfaceOrientationPortraitUpsideDown;
}

void TulmSettingViewController::back() {
    UIViewController* shown = navigationController() ? static_cast<UIViewController*>(navigationController()) : this;
    shown->dismissViewControllerAnimated(true);
    if (m_myDelegate) m_myDelegate->dismissController();
}

#include "TulmBaseView.h"

#include "TulmResource.h"
#include "UIColorFlat.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIScreen.h"

TulmBaseView::TulmBaseView() : TulmBaseView(CGSizeMake(280, 307.2), false) {}

TulmBaseView::TulmBaseView(CGSize size, bool landScape) : UIView(CGRectZero), m_landscape(landScape), m_size(size) {
    UIColorRGBA dim = UIColorFlat::cloudsColor();
    dim.alpha = 0.8;
    auto overlay = std::make_unique<UIView>(screenBounds(landScape));
    overlay->setBackgroundColor(dim);
    overlay->setAlpha(0);
    overlay->setUserInteractionEnabled(false);
    m_backgroundOverlay = adoptSubview(std::move(overlay));

    m_alertContainer = adoptSubview(std::make_unique<UIView>(CGRectMake(0, 0, size.width, size.height)));
    bringSubviewToFront(m_alertContainer);
    m_alertContainer->layer()->setCornerRadius(5);

    auto content = std::make_unique<UIView>(
        CGRectMake(kContentInset, kContentInset, size.width - 2 * kContentInset, size.height - 2 * kContentInset));
    m_alertContentContainer = m_alertContainer->adoptSubview(std::move(content));
    m_alertContainer->bringSubviewToFront(m_alertContentContainer);
    direction();
}

TulmBaseView::~TulmBaseView() = default;

CGRect TulmBaseView::screenBounds(bool landscape) {
    const CGRect screen = UIScreen::mainScreen()->bounds();
    return landscape ? CGRectMake(0, 0, screen.size.height, screen.size.width) : screen;
}

UIView* TulmBaseView::parent() const { return m_parent && UIView::isLive(m_parent) ? m_parent : nullptr; }

void TulmBaseView::direction() {
    const CGRect screen = screenBounds(m_landscape);
    const CGFloat w = screen.size.width, h = screen.size.height;
    m_backgroundOverlay->setFrame(CGRectMake(0, 0, w, h));
    m_alertContainer->setFrame(
        CGRectMake((w - m_size.width) / 2, (h - m_size.height) / 2, m_size.width, m_size.height));
}

std::function<void(bool)> TulmBaseView::whileAlive(std::function<void()> block) const {
    std::weak_ptr<bool> life = m_life;
    return [life, block = std::move(block)](bool) {
        if (!life.expired()) block();
    };
}

bool TulmBaseView::showLoginBackground() {
    std::shared_ptr<UIImage> background = TulmResource::image("harnvik_login_bg.png");
    if (!background) return false;
    m_alertContainer->setBackgroundPatternImage(background->resizableImageWithCapInsets(UIEdgeInsetsMake(5, 5, 5, 5)));
    return true;
}

void TulmBaseView::show(UIView* parentView) {
    if (!parentView) return;
    m_parent = parentView;
    setFrame(parentView->bounds());
    parentView->addSubview(this);
    parentView->bringSubviewToFront(this);
    if (usesScalingPresentation()) {
        popIn();
    } else {
        slideIn();
    }
}

void TulmBaseView::popIn() {
    m_backgroundOverlay->setAlpha(0);
    m_alertContainer->setTransform(CGAffineTransformMakeScale(0.01, 0.01));
    UIView::animateWithDuration(
        2.0 / 15,
        [this] {
            m_backgroundOverlay->setAlpha(1);
            m_alertContainer->setTransform(CGAffineTransformIdentity);
        },
        whileAlive([this] {
            UIView::animateWithDuration(
                0.1, [this] { m_alertContainer->setTransform(CGAffineTransformMakeScale(0.9, 0.9)); },
                whileAlive([this] {
                    UIView::animateWithDuration(0.1,
                                                [this] { m_alertContainer->setTransform(CGAffineTransformIdentity); });
                }));
        }));
}

void TulmBaseView::slideIn() {
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    m_backgroundOverlay->setAlpha(0);
    m_alertContainer->setTransform(CGAffineTransformMakeTranslation(-width, 0));
    UIView::animateWithDuration(
        1.0 / 3,
        [this] {
            m_backgroundOverlay->setAlpha(1);
            m_alertContainer->setTransform(CGAffineTransformMakeTranslation(40, 0));
        },
        whileAlive([this] {
            UIView::animateWithDuration(
                0.05, [this] { m_alertContainer->setTransform(CGAffineTransformIdentity); }, whileAlive([this] {
                    UIView::animateWithDuration(0.05,
                                                [this] { m_alertContainer->setTransform(CGAffineTransformIdentity); });
                }));
        }));
}

void TulmBaseView::dismissWithAnimation(bool) {
    const bool scaling = usesScalingPresentation();
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    UIView::animateWithDuration(
        scaling ? 0.2 : 1.0 / 3,
        [this, scaling, width] {
            m_backgroundOverlay->setAlpha(0);
            m_alertContainer->setTransform(scaling ? CGAffineTransformMakeScale(0.01, 0.01)
                                                   : CGAffineTransformMakeTranslation(-width, 0));
        },
        whileAlive([this] { removeFromSuperview(); }));
}

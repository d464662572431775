#include "AccountViewController.h"

#include "BindPhoneViewController.h"
#include "ChangePasswordViewController.h"
#include "TulmNavViewController.h"
#include "TulmPageChrome.h"
#include "TulmResource.h"
#include "UIColorFlat.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIImageView.h"

namespace {

std::unique_ptr<UIImageView> picture(const CGRect& frame, const std::string& name) {
    auto view = std::make_unique<UIImageView>(frame);
    if (std::shared_ptr<UIImage> image = TulmResource::image(name)) view->setImage(image->CGImage());
    return view;
}

}  // namespace

AccountViewController::AccountViewController(bool landscape) : m_landscape(landscape) {
    const CGFloat width = TulmPageChrome::pageWidth(landscape);
    auto box = std::make_unique<UIView>(CGRectMake(20, 130, width - 40, 300));
    box->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    UIView* container = view()->adoptSubview(std::move(box));
    struct Row {
        CGFloat y;
        const char* title;
        const char* label;
        void (AccountViewController::*open)();
    } rows[] = {
        {0, "ac_menu_change.png", "修改密码", &AccountViewController::goToChangePassword},
        {60, "ac_menu_bang.png", "绑定手机", &AccountViewController::goToBind},
    };
    for (const Row& row : rows) {
        auto band = std::make_unique<UIView>(CGRectMake(0, row.y, width - 40, 40));
        band->layer()->setCornerRadius(4);
        band->setBackgroundColor(UIColorFlat::rgb(33, 135, 219));
        band->setAccessibilityLabel(row.label);
        band->adoptSubview(picture(CGRectMake(10, 9, 82, 22), row.title));
        band->adoptSubview(picture(CGRectMake(width - 40 - 30, 10, 20, 20), "ac_down.png"));
        auto open = row.open;
        band->addGestureRecognizer(
            std::make_unique<UITapGestureRecognizer>([this, open](UIGestureRecognizer&) { (this->*open)(); }));
        container->adoptSubview(std::move(band));
    }
}

AccountViewController::~AccountViewController() = default;

void AccountViewController::goToChangePassword() {
    if (!m_changePasswordController) {
        m_changePasswordController = std::make_unique<ChangePasswordViewController>(m_landscape);
        m_changePasswordNavController = std::make_unique<TulmNavViewController>(m_changePasswordController.get());
    }
    m_changePasswordController->setAccessToken(m_accessToken);
    presentViewController(m_changePasswordNavController.get(), true);
}

void AccountViewController::goToBind() {
    if (!m_bindPhoneViewController) {
        m_bindPhoneViewController = std::make_unique<BindPhoneViewController>(m_landscape);
        m_bindPhoneNavViewController = std::make_unique<TulmNavViewController>(m_bindPhoneViewController.get());
    }
    m_bindPhoneViewController->setAccessToken(m_accessToken);
    presentViewController(m_bindPhoneNavViewController.get(), true);
}

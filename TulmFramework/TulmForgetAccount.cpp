#include "TulmForgetAccount.h"

#include "TulmForgetView.h"
#include "TulmMessageFlash.h"
#include "TulmResource.h"
#include "UIImageFlat.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"

namespace {

const char* const kNotOpen = "功能暂未开放";
const CGFloat kPictureSide = 62;

// The image scaled to the side and made resizable with caps 5; null without the image.
std::shared_ptr<UIImage> picture(const std::string& name, CGFloat side, bool resizable) {
    std::shared_ptr<UIImage> image = TulmResource::image(name);
    if (!image) return nullptr;
    std::shared_ptr<UIImage> scaled = UIImageFlat::resizedImageWithSize(*image, CGSizeMake(side, side));
    return resizable && scaled ? scaled->resizableImageWithCapInsets(UIEdgeInsetsMake(5, 5, 5, 5)) : scaled;
}

std::unique_ptr<UIButton> pictureButton(const CGRect& frame, const std::string& normal, const std::string& pressed,
                                        const std::string& label, bool resizable) {
    auto button = std::make_unique<UIButton>(frame);
    button->setImage(picture(normal, frame.size.width, resizable), UIControlStateNormal);
    button->setImage(picture(pressed, frame.size.width, resizable), UIControlStateHighlighted);
    button->setAccessibilityLabel(label);
    return button;
}

CGFloat bottom(const UIView* view) { return view->frame().origin.y + view->frame().size.height; }
CGFloat right(const UIView* view) { return view->frame().origin.x + view->frame().size.width; }

}  // namespace

TulmForgetAccount::TulmForgetAccount(bool landscape) : TulmBaseView(CGSizeMake(256, 180), landscape) { build(); }

TulmForgetAccount::~TulmForgetAccount() = default;

void TulmForgetAccount::build() {
    if (!showLoginBackground()) alertContainer()->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    UIView* area = alertContentContainer();
    auto logo = std::make_unique<UIImageView>(CGRectMake(93, 5, 70, 25));
    if (std::shared_ptr<UIImage> image = TulmResource::image("harnvik_Dravo_logo.png"))
        logo->setImage(image->CGImage());
    UIImageView* logoView = area->adoptSubview(std::move(logo));

    UIButton* backButton = area->adoptSubview(
        pictureButton(CGRectMake(10, 5, 25, 25), "backbtn_port.png", "backbtn_port_c.png", "返回", false));
    backButton->addTarget([this] { back(); }, UIControlEventTouchUpInside);

    auto hint = std::make_unique<UILabel>(CGRectMake(10, bottom(logoView) + 25, 236, 30));
    hint->setText("提示，你可以通过以下方式找回密码");
    hint->setFont(UIFont::systemFontOfSize(12));
    hint->setTextColor(UIColorRGBA{0, 0.44, 0.93, 1});
    hint->sizeToFit();
    UILabel* hintLabel = area->adoptSubview(std::move(hint));

    auto line = std::make_unique<UIView>(CGRectMake(10, bottom(hintLabel) + 3, 226, 1));
    line->setBackgroundColor(UIColorRGBA{0.886, 0.901, 0.914, 1});
    UIView* separator = area->adoptSubview(std::move(line));

    const CGFloat y = bottom(separator) + 20;
    UIButton* telephone = area->adoptSubview(pictureButton(CGRectMake(10, y, kPictureSide, kPictureSide),
                                                           "telephone.png", "telephone_click.png", "手机找回", true));
    telephone->addTarget([this] { mobilePhoneClick(); }, UIControlEventTouchUpInside);
    UIButton* homePhone =
        area->adoptSubview(pictureButton(CGRectMake(right(telephone) + 20, y, kPictureSide, kPictureSide),
                                         "home_phone.png", "home_phone_click.png", "座机找回", true));
    homePhone->addTarget([this] { phoneClick(); }, UIControlEventTouchUpInside);
    UIButton* qq = area->adoptSubview(pictureButton(CGRectMake(right(homePhone) + 20, y, kPictureSide, kPictureSide),
                                                    "qq.png", "qq_click.png", "QQ找回", true));
    qq->addTarget([this] { qqClick(); }, UIControlEventTouchUpInside);
    for (UIView* button : {static_cast<UIView*>(telephone), static_cast<UIView*>(homePhone), static_cast<UIView*>(qq)})
        area->bringSubviewToFront(button);
}

void TulmForgetAccount::mobilePhoneClick() {
    UIView* over = parent();
    if (!over) return;
    m_forgetView = std::make_unique<TulmForgetView>(landscape());
    m_forgetView->show(over);
}

void TulmForgetAccount::phoneClick() { TulmMessageFlash::flash(alertContentContainer(), kNotOpen); }

void TulmForgetAccount::qqClick() { TulmMessageFlash::flash(alertContentContainer(), kNotOpen); }

void TulmForgetAccount::back() { dismissWithAnimation(true); }

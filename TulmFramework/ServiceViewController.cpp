#include "ServiceViewController.h"

#include <memory>

#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "TulmResource.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIScreen.h"

const char* const ServiceViewController::kQQSetting = "TULM_SERVICE_QQ";
const char* const ServiceViewController::kHotlineSetting = "TULM_SERVICE_HOTLINE";
const char* const ServiceViewController::kWebsiteSetting = "TULM_SERVICE_WEBSITE";
const char* const ServiceViewController::kDialSetting = "TULM_SERVICE_DIAL";

namespace {

const CGFloat kRowGap = 10;

// A contact of the publisher from the SDK's bundle configuration, "" when it has none.
std::string contact(const char* key) {
    const std::string path = NSBundle::mainBundle().pathForResource("tulm", "plist", "");
    if (path.empty()) return std::string();
    const NSPropertyList plist = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    const NSPropertyList* value = plist.kind() == NSPropertyList::Kind::Dictionary ? plist.objectForKey(key) : nullptr;
    return value && value->kind() == NSPropertyList::Kind::String ? value->stringValue() : std::string();
}

std::unique_ptr<UILabel> fitted(const std::string& text, CGFloat x, CGFloat y) {
    auto label = std::make_unique<UILabel>(CGRectMake(x, y, 0, 0));
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(13));
    label->sizeToFit();
    return label;
}

}  // namespace

void ServiceViewController::loadView() {
    UIViewController::loadView();
    auto box = std::make_unique<UIView>(m_landscape ? CGRectMake(200, 100, 200, 400) : CGRectMake(60, 200, 200, 400));
    UIView* container = view()->adoptSubview(std::move(box));
    CGFloat y = 0;
    const std::pair<const char*, std::string> rows[] = {
        {"客服QQ:", contact(kQQSetting)},
        {"客服热线", contact(kHotlineSetting)},
        {"网址", contact(kWebsiteSetting)},
    };
    for (const auto& row : rows) {
        UILabel* caption = container->adoptSubview(fitted(row.first, 20, y));
        UILabel* value = container->adoptSubview(
            fitted(row.second, caption->frame().origin.x + caption->frame().size.width + 10, y));
        y += std::max(caption->frame().size.height, value->frame().size.height) + kRowGap;
    }
    auto call = std::make_unique<UIButton>(CGRectMake(0, y, 175, 36));
    call->setBackgroundImage(TulmResource::image("icon_call_phone_default.png"), UIControlStateNormal);
    call->setBackgroundImage(TulmResource::image("icon_call_phone_cl.png"), UIControlStateHighlighted);
    call->setAccessibilityLabel("拨打客服电话");
    call->addTarget([this] { buttonClick(); }, UIControlEventTouchUpInside);
    container->adoptSubview(std::move(call));
}

void ServiceViewController::buttonClick() {
    UIAlertView::show(
        std::make_unique<UIAlertView>("提醒", "您确定要拨打电话？", this, "取消", std::vector<std::string>{"拨打"}));
}

void ServiceViewController::alertViewClickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    if (buttonIndex == 1) {
        UIApplication::sharedApplication().openURL(contact(kDialSetting));
    }
}

#include "PaymentSheet.h"

#include "Foundation/NSTimer.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIFont.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIScreen.h"

namespace {

std::unique_ptr<PaymentSheet>& shown() {
    static auto* sheet = new std::unique_ptr<PaymentSheet>();
    return *sheet;
}

const CGFloat kPanelWidth = 260;
const CGFloat kLineHeight = 24;
const CGFloat kButtonHeight = 36;

}  // namespace

PaymentSheet* PaymentSheet::show(const std::string& service, const std::vector<std::string>& lines,
                                 std::vector<Choice> choices) {
    shown().reset(new PaymentSheet(service, lines, std::move(choices)));
    return shown().get();
}

PaymentSheet* PaymentSheet::current() { return shown().get(); }

PaymentSheet::PaymentSheet(const std::string& service, const std::vector<std::string>& lines,
                           std::vector<Choice> choices)
    : m_service(service), m_choices(std::move(choices)) {
    const CGRect screen = UIScreen::mainScreen()->bounds();
    m_window = std::make_unique<UIWindow>(screen);
    m_window->setWindowLevel(UIWindowLevelAlert);
    m_window->setBackgroundColor(UIColorRGBA{0, 0, 0, 0.4});
    const CGFloat height = 50 + kLineHeight * lines.size() + (kButtonHeight + 8) * m_choices.size() + 8;
    auto panel = std::make_unique<UIView>(
        CGRectMake((screen.size.width - kPanelWidth) / 2, (screen.size.height - height) / 2, kPanelWidth, height));
    panel->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    UIView* box = m_window->adoptSubview(std::move(panel));
    auto title = std::make_unique<UILabel>(CGRectMake(10, 10, kPanelWidth - 20, 30));
    title->setText(service);
    title->setFont(UIFont::boldSystemFontOfSize(17));
    title->setTextAlignment(UITextAlignmentCenter);
    box->adoptSubview(std::move(title));
    CGFloat y = 50;
    for (const std::string& line : lines) {
        auto label = std::make_unique<UILabel>(CGRectMake(10, y, kPanelWidth - 20, kLineHeight));
        label->setText(line);
        label->setFont(UIFont::systemFontOfSize(13));
        box->adoptSubview(std::move(label));
        y += kLineHeight;
    }
    for (const Choice& choice : m_choices) {
        auto button = std::make_unique<UIButton>(CGRectMake(20, y + 8, kPanelWidth - 40, kButtonHeight));
        button->setTitle(choice.first, UIControlStateNormal);
        button->setTitleColor(UIColorRGBA{1, 1, 1, 1}, UIControlStateNormal);
        button->setBackgroundColor(UIColorRGBA{0.08, 0.55, 0.9, 1});
        const std::string title = choice.first;
        button->addTarget([this, title] { choose(title); }, UIControlEventTouchUpInside);
        box->adoptSubview(std::move(button));
        y += kButtonHeight + 8;
    }
    m_window->makeKeyAndVisible();
}

// The answer runs after the touch that gave it is over, once the sheet has gone.
bool PaymentSheet::choose(const std::string& title) {
    for (const Choice& choice : m_choices) {
        if (choice.first != title) continue;
        std::function<void()> answer = choice.second;
        m_window->resignKeyWindow();
        m_window->setHidden(true);
        NSTimer::scheduledTimerWithTimeInterval(0, false, [answer](NSTimer&) {
            if (shown() && shown()->window()->isHidden()) shown().reset();
            if (answer) answer();
        });
        return true;
    }
    return false;
}

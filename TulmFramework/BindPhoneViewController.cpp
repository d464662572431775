#include "BindPhoneViewController.h"

#include <cstdio>

#include "Foundation/NSTimer.h"
#include "TulmButton.h"
#include "TulmCommonApi.h"
#include "TulmMessageFlash.h"
#include "TulmPageChrome.h"
#include "TulmReply.h"
#include "TulmRequestWatch.h"
#include "TulmRetry.h"
#include "TulmSdkImp.h"
#include "UIColorFlat.h"
#include "UIKit/UIGestureRecognizer.h"

namespace {

const int kAttempts = 3;
const double kWatchPeriod = 0.05;
const char* const kTitleGetCode = "获取验证码";

}  // namespace

BindPhoneViewController::BindPhoneViewController(bool landscape) : m_landscape(landscape) {}

BindPhoneViewController::~BindPhoneViewController() { stopCountdown(); }

void BindPhoneViewController::viewDidLoad() {
    view()->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    initNavigation();
    addSubview();
    // A touch on the page outside the fields closes the keyboard.
    auto tap = std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer&) { touchesBegan({}, nullptr); });
    tap->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(std::move(tap));
}

void BindPhoneViewController::initNavigation() {
    TulmPageChrome::installNavigation(*this, m_landscape, [this] { back(); });
}

void BindPhoneViewController::addSubview() {
    const CGFloat width = TulmPageChrome::pageWidth(m_landscape);
    m_container = TulmPageChrome::addHeaderStrip(view(), width, "icon_meun_bangding.png");
    UIView* table = TulmPageChrome::addFormTable(view(), width, {"手机号码", "验证码"});
    const CGFloat rowWidth = table->frame().size.width;
    const CGFloat x = TulmPageChrome::kCaptionWidth;

    m_phoneNumberField = TulmPageChrome::addRowField(table, 1, x + 156, 13, UIReturnKeyNext, this);
    m_phoneNumberField->setPlaceholder("请输入手机号码");
    m_verifyButton = table->adoptSubview(TulmPageChrome::button(
        CGRectMake(rowWidth - 65, 6, 60, 28), "验证码", UIColorFlat::rgb(15, 134, 230), UIColorFlat::rgb(8, 105, 185)));
    m_verifyButton->addTarget([this] { verifyPressed(); }, UIControlEventTouchUpInside);
    m_verifyField = TulmPageChrome::addRowField(table, 41, x + 226, 13, UIReturnKeyDone, this);

    UIView* form = table->superview();
    const CGFloat y = table->frame().size.height + 20;
    TulmButton* cancel = form->adoptSubview(TulmPageChrome::button(
        CGRectMake(0, y, 125, 25), "取消", UIColorFlat::rgb(15, 134, 230), UIColorFlat::rgb(8, 105, 185)));
    cancel->addTarget([this] { back(); }, UIControlEventTouchUpInside);
    TulmButton* confirm = form->adoptSubview(TulmPageChrome::button(
        CGRectMake(rowWidth - 125, y, 125, 25), "确定", UIColorFlat::rgb(232, 127, 0), UIColorFlat::rgb(194, 119, 37)));
    confirm->addTarget([this] { normalPressed(); }, UIControlEventTouchUpInside);
}

bool BindPhoneViewController::isCountingDown() const {
    std::shared_ptr<NSTimer> timer = m_buttonTimer.lock();
    return timer && timer->isValid();
}

bool BindPhoneViewController::textFieldShouldReturn(UITextField* textField) {
    if (textField == m_phoneNumberField) {
        m_verifyField->becomeFirstResponder();
    } else {
        textField->resignFirstResponder();
    }
    return true;
}

void BindPhoneViewController::touchesBegan(const UITouchSet&, UIEvent*) {
    m_phoneNumberField->resignFirstResponder();
    m_verifyField->resignFirstResponder();
}

void BindPhoneViewController::verifyPressed() {
    if (isCountingDown()) return;
    const std::string phone = m_phoneNumberField->text();
    if (phone.empty()) {
        TulmMessageFlash::flash(view(), "请输入手机号");
        return;
    }
    m_verifyButton->setEnabled(false);
    m_cooldown = kCooldownSeconds;
    m_verifing = true;
    const std::string token = m_accessToken;
    TulmRetry::send(
        kAttempts, m_life,
        [token, phone](TulmCommonApi::Completion done, TulmCommonApi::Failed failed) {
            TulmCommonApi::sharedInstance()->bindPhone(token, phone, std::move(done), std::move(failed));
        },
        [this](const std::string& reply) { onCodeReply(reply); },
        [this] {
            m_verifing = false;
            m_verifyButton->setEnabled(true);
        });
    getVerifyDespatch();
}

void BindPhoneViewController::getVerifyDespatch() {
    m_process = TulmMessageFlash::waitingAgain(view(), m_process, kTitleGetCode);
    m_watch = TulmRequestWatch::start([this] { return m_verifing; }, kWatchPeriod, 0,
                                      [this](bool) {
                                          TulmMessageFlash::remove(view(), m_process);
                                          m_process = nullptr;
                                      });
}

void BindPhoneViewController::onCodeReply(const std::string& text) {
    m_verifing = false;
    m_verifyButton->setEnabled(true);
    const TulmReply reply(text);
    if (reply.kind() == TulmReply::Kind::NotJson) return;
    if (reply.kind() == TulmReply::Kind::Error) {
        TulmMessageFlash::flash(view(), TulmSdkImp::sharedInstance()->translate(reply.errorKey()));
        return;
    }
    m_verifyButton->setTitle("60秒", UIControlStateNormal);
    m_buttonTimer = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [this](NSTimer&) { timerFired(); });
    TulmMessageFlash::flash(view(), "获取验证码成功");
}

void BindPhoneViewController::timerFired() {
    --m_cooldown;
    if (m_cooldown > 0) {
        char title[16];
        std::snprintf(title, sizeof(title), "%d秒", m_cooldown);
        m_verifyButton->setTitle(title, UIControlStateNormal);
        return;
    }
    stopCountdown();
    m_verifyButton->setTitle(kTitleGetCode, UIControlStateNormal);
}

void BindPhoneViewController::stopCountdown() {
    if (std::shared_ptr<NSTimer> timer = m_buttonTimer.lock()) timer->invalidate();
    m_buttonTimer.reset();
}

void BindPhoneViewController::normalPressed() {
    const std::string code = m_verifyField->text();
    if (code.empty()) {
        TulmMessageFlash::plain(view(), "请输入验证码");
        return;
    }
    m_binding = true;
    const std::string token = m_accessToken;
    TulmRetry::send(
        kAttempts, m_life,
        [token, code](TulmCommonApi::Completion done, TulmCommonApi::Failed failed) {
            TulmCommonApi::sharedInstance()->confirmPhone(token, code, std::move(done), std::move(failed));
        },
        [this](const std::string& reply) { onBindReply(reply); },
        [this] {
            m_binding = false;
            TulmMessageFlash::plain(view(), "内部错误");
        });
    bindDespatch();
}

void BindPhoneViewController::bindDespatch() {
    m_process = TulmMessageFlash::waitingAgain(view(), m_process, "验证中");
    m_watch = TulmRequestWatch::start([this] { return m_binding; }, kWatchPeriod, 0,
                                      [this](bool) {
                                          TulmMessageFlash::remove(view(), m_process);
                                          m_process = nullptr;
                                      });
}

void BindPhoneViewController::onBindReply(const std::string& text) {
    m_binding = false;
    const TulmReply reply(text);
    if (reply.kind() == TulmReply::Kind::NotJson) return;
    if (reply.kind() == TulmReply::Kind::Error) {
        TulmMessageFlash::plain(view(), TulmSdkImp::sharedInstance()->translate(reply.errorKey()));
    } else if (reply.has("ok")) {
        TulmMessageFlash::flash(view(), "绑定成功", 2.0);
    } else {
        TulmMessageFlash::plain(view(), "验证码错误");
    }
}

void BindPhoneViewController::back() {
    stopCountdown();
    m_verifyButton->setTitle(kTitleGetCode, UIControlStateNormal);
    dismissViewControllerAnimated(true);
}

#include "TulmForgetView.h"

#include <cstdio>

#include "Foundation/NSTimer.h"
#include "Md5HexDigest.h"
#include "TulmButton.h"
#include "TulmCommonApi.h"
#include "TulmFormField.h"
#include "TulmMessageFlash.h"
#include "TulmReply.h"
#include "TulmRequestWatch.h"
#include "TulmRetry.h"
#include "TulmSdkImp.h"
#include "UIColorFlat.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UILabel.h"

namespace {

const UIColorRGBA kBlue{0, 0.44, 0.93, 1};
const UIColorRGBA kPressedBlue{0, 0.21, 1.0, 1};
const int kAttempts = 3;
const double kCodeWatchPeriod = 0.05;
const double kResetWatchPeriod = 1.0;
const int kResetWatchChecks = 6;

const char* const kTitleGetCode = "获取验证码";

std::unique_ptr<UILabel> caption(const std::string& text, CGFloat x, CGFloat y) {
    auto label = std::make_unique<UILabel>(CGRectMake(x, y, 0, 0));
    label->setText(text);
    label->setTextColor(kBlue);
    label->sizeToFit();
    return label;
}

std::unique_ptr<TulmButton> blueButton(const CGRect& frame, const std::string& title) {
    return TulmButton::flat(frame, title, kBlue, kPressedBlue, 3, UIFont::systemFontOfSize(10));
}

CGFloat bottom(const UIView* view) { return view->frame().origin.y + view->frame().size.height; }
CGFloat right(const UIView* view) { return view->frame().origin.x + view->frame().size.width; }

}  // namespace

TulmForgetView::TulmForgetView(bool landscape) : TulmBaseView(CGSizeMake(256, 160), landscape) { build(); }

TulmForgetView::~TulmForgetView() {
    if (std::shared_ptr<NSTimer> timer = m_buttonTimer.lock()) timer->invalidate();
}

void TulmForgetView::build() {
    UIView* backdrop = backgroundOverlay();
    backdrop->setBackgroundColor(UIColorRGBA{91 / 255.0, 94 / 255.0, 90 / 255.0, 0.3});
    backdrop->setUserInteractionEnabled(true);
    backdrop->addGestureRecognizer(std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer&) { back(); }));

    UIView* panel = alertContainer();
    panel->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    panel->layer()->setBorderWidth(2);
    panel->layer()->setBorderColor(CALayerColor{kBlue.red, kBlue.green, kBlue.blue, 1});
    panel->addGestureRecognizer(std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer&) { resign(); }));

    UIView* area = content();
    UILabel* account = area->adoptSubview(caption("账号", 10, 10));
    m_username = area->adoptSubview(makeTulmFormField(CGRectMake(70, 5, 166, 30), 15, UIReturnKeyNext, this));
    m_username->setBorderStyle(UITextBorderStyleRoundedRect);

    UILabel* code = area->adoptSubview(caption("验证码", 10, bottom(account) + 14));
    m_verify = area->adoptSubview(
        makeTulmFormField(CGRectMake(70, bottom(m_username) + 5, 106, 30), 15, UIReturnKeyDone, this));
    m_verify->setBorderStyle(UITextBorderStyleRoundedRect);
    m_getVerify = area->adoptSubview(
        blueButton(CGRectMake(right(m_verify) + 5, m_verify->frame().origin.y + 5, 55, 20), kTitleGetCode));
    m_getVerify->addTarget([this] { verifyPressed(); }, UIControlEventTouchUpInside);

    area->adoptSubview(caption("新密码", 10, bottom(code) + 14));
    m_password =
        area->adoptSubview(makeTulmFormField(CGRectMake(70, bottom(m_verify) + 5, 166, 30), 15, UIReturnKeyDone, this));
    m_password->setBorderStyle(UITextBorderStyleRoundedRect);
    m_password->setSecureTextEntry(true);

    TulmButton* confirm = area->adoptSubview(blueButton(CGRectMake(50, bottom(m_password) + 10, 63, 20), "确定"));
    confirm->addTarget([this] { normalPressed(); }, UIControlEventTouchUpInside);
    TulmButton* cancel =
        area->adoptSubview(blueButton(CGRectMake(right(confirm) + 20, confirm->frame().origin.y, 63, 20), "取消"));
    cancel->addTarget([this] { backPressed(); }, UIControlEventTouchUpInside);
}

bool TulmForgetView::isCountingDown() const {
    std::shared_ptr<NSTimer> timer = m_buttonTimer.lock();
    return timer && timer->isValid();
}

void TulmForgetView::flash(const std::string& message) { TulmMessageFlash::flash(content(), message); }

void TulmForgetView::back() { dismissWithAnimation(true); }

void TulmForgetView::resign() {
    m_username->resignFirstResponder();
    m_verify->resignFirstResponder();
    m_password->resignFirstResponder();
}

bool TulmForgetView::textFieldShouldReturn(UITextField* textField) {
    if (textField == m_username) {
        m_password->becomeFirstResponder();
    } else if (textField == m_password) {
        m_verify->becomeFirstResponder();
    } else if (textField == m_verify) {
        m_verify->resignFirstResponder();
    }
    return true;
}

void TulmForgetView::verifyPressed() {
    if (isCountingDown()) return;
    const std::string account = m_username->text();
    if (account.empty()) {
        flash("账户或手机号为空");
        return;
    }
    m_cooldown = kCooldownSeconds;
    TulmRetry::send(
        kAttempts, lifeToken(),
        [account](TulmCommonApi::Completion done, TulmCommonApi::Failed failed) {
            TulmCommonApi::sharedInstance()->changePasswordByPhone(account, std::move(done), std::move(failed));
        },
        [this](const std::string& reply) { onCodeReply(reply); }, [this] { m_verifing = false; });
    m_verifing = true;
    m_verifyIndicator = TulmMessageFlash::waitingAgain(content(), m_verifyIndicator, kTitleGetCode);
    m_verifyWatch = TulmRequestWatch::start([this] { return m_verifing; }, kCodeWatchPeriod, 0,
                                            [this](bool) {
                                                TulmMessageFlash::remove(content(), m_verifyIndicator);
                                                m_verifyIndicator = nullptr;
                                            });
}

void TulmForgetView::onCodeReply(const std::string& text) {
    m_verifing = false;
    const TulmReply reply(text);
    if (reply.kind() == TulmReply::Kind::NotJson) return;
    if (reply.kind() == TulmReply::Kind::Error) {
        flash(TulmSdkImp::sharedInstance()->translate(reply.errorKey()));
        return;
    }
    m_getVerify->setTitle("60秒", UIControlStateNormal);
    m_buttonTimer = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [this](NSTimer&) { timerFired(); });
    flash("获取验证码成功");
}

void TulmForgetView::timerFired() {
    --m_cooldown;
    if (m_cooldown > 0) {
        char title[16];
        std::snprintf(title, sizeof(title), "%d秒", m_cooldown);
        m_getVerify->setTitle(title, UIControlStateNormal);
        return;
    }
    if (std::shared_ptr<NSTimer> timer = m_buttonTimer.lock()) timer->invalidate();
    m_buttonTimer.reset();
    m_getVerify->setTitle(kTitleGetCode, UIControlStateNormal);
}

void TulmForgetView::normalPressed() {
    resign();
    const std::string account = m_username->text();
    const std::string password = m_password->text();
    const std::string code = m_verify->text();
    if (account.empty()) {
        flash("账户或手机号为空");
        return;
    }
    if (password.empty()) {
        flash("密码为空");
        return;
    }
    if (code.empty()) {
        flash("验证码为空");
        return;
    }
    const std::string digest = md5HexDigest(password);
    TulmRetry::send(
        kAttempts, lifeToken(),
        [account, digest, code](TulmCommonApi::Completion done, TulmCommonApi::Failed failed) {
            TulmCommonApi::sharedInstance()->confirmChangePasswordByPhone(account, digest, code, std::move(done),
                                                                          std::move(failed));
        },
        [this](const std::string& reply) { onResetReply(reply); }, [this] { m_reseting = false; });
    m_reseting = true;
    m_resetIndicator = TulmMessageFlash::waitingAgain(content(), m_resetIndicator, "重设密码中");
    m_resetWatch = TulmRequestWatch::start([this] { return m_reseting; }, kResetWatchPeriod, kResetWatchChecks,
                                           [this](bool stalled) {
                                               if (stalled) flash("网络不太好，请重试！！！");
                                               TulmMessageFlash::remove(content(), m_resetIndicator);
                                               m_resetIndicator = nullptr;
                                           });
}

void TulmForgetView::onResetReply(const std::string& text) {
    m_reseting = false;
    const TulmReply reply(text);
    if (reply.kind() == TulmReply::Kind::NotJson) return;
    if (reply.kind() == TulmReply::Kind::Error) {
        flash(TulmSdkImp::sharedInstance()->translate(reply.errorKey()));
        return;
    }
    flash("密码重设成功");
    NSTimer::scheduledTimerWithTimeInterval(TulmMessageFlash::kDefaultSeconds, false,
                                            [life = lifeToken(), this](NSTimer&) {
                                                if (!life.expired()) dismissWithAnimation(true);
                                            });
}

#include "TulmLoginView.h"

#include "Md5HexDigest.h"
#include "TulmAutoLoginView.h"
#include "TulmButton.h"
#include "TulmCommonApi.h"
#include "TulmForgetAccount.h"
#include "TulmFormField.h"
#include "TulmRegisterView.h"
#include "TulmReply.h"
#include "TulmSdkImp.h"
#include "UIColorFlat.h"
#include "TulmMessageFlash.h"
#include "TulmRequestWatch.h"
#include "TulmResource.h"
#include "TulmRetry.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImageView.h"

#include <exception>

namespace {

const int kLoginAttempts = 3;
const int kWaitChecks = 6;
const char kStalledNotice[] = "网络不太好，请重试！！！";
const CGFloat kFieldWidth = 226;
const CGFloat kFieldHeight = 33;

std::unique_ptr<TulmButton> flatButton(const CGRect& frame, UIColorRGBA colour, UIColorRGBA pressed,
                                       const char* title) {
    return TulmButton::flat(frame, title, colour, pressed, 3, UIFont::boldSystemFontOfSize(14));
}

std::unique_ptr<UIButton> textButton(const char* title, UIColorRGBA colour) {
    auto button = std::make_unique<UIButton>(CGRectZero);
    button->setTitle(title, UIControlStateNormal);
    button->setTitle(title, UIControlStateHighlighted);
    button->setTitleColor(colour, UIControlStateNormal);
    button->setTitleColor(UIColorFlat::rgb(255, 255, 255), UIControlStateHighlighted);
    button->setTitleFont(UIFont::systemFontOfSize(13));
    button->sizeToFit();
    return button;
}

CGFloat bottom(const UIView& view) { return view.frame().origin.y + view.frame().size.height; }

}  // namespace

TulmLoginView::TulmLoginView(CodeBlock success, FailedBlock failed, bool landScape)
    : TulmBaseView(CGSizeMake(256, 180), landScape), m_success(std::move(success)), m_failed(std::move(failed)) {
    layOut();
    prefill();
}

TulmLoginView::~TulmLoginView() = default;

void TulmLoginView::layOut() {
    UIView* content = alertContentContainer();
    showLoginBackground();
    m_logo = std::make_unique<UIImageView>(CGRectMake(93, 5, 70, 25));
    TulmResource::showImage(*m_logo, "harnvik_Dravo_logo.png");
    content->addSubview(m_logo.get());

    m_username = makeTulmIconField(CGRectMake(10, 25 + 10, kFieldWidth, kFieldHeight), "harnvik_edit_up.png",
                                   "Dravo昵称/手机号", "harnvik_logo_r.png", UIReturnKeyNext, this);
    content->addSubview(m_username.get());
    content->bringSubviewToFront(m_username.get());
    m_password = makeTulmIconField(CGRectMake(10, bottom(*m_username), kFieldWidth, kFieldHeight),
                                   "harnvik_edit_down.png", "密码", "harnvik_logo_s.png", UIReturnKeyDone, this);
    m_password->setSecureTextEntry(true);
    content->addSubview(m_password.get());
    content->bringSubviewToFront(m_password.get());

    m_forgotLabel = textButton("忘记密码？", UIColorFlat::rgb(64, 64, 64));
    m_forgotLabel->setUserInteractionEnabled(false);
    CGRect forgot = m_forgotLabel->frame();
    forgot.origin = CGPointMake(85, bottom(*m_password) + 3);
    m_forgotLabel->setFrame(forgot);
    content->addSubview(m_forgotLabel.get());
    m_recoveryLink = textButton("点击这里找回", UIColorFlat::rgb(255, 112, 66));
    CGRect link = m_recoveryLink->frame();
    link.origin = CGPointMake(forgot.origin.x + forgot.size.width, forgot.origin.y);
    m_recoveryLink->setFrame(link);
    m_recoveryLink->addTarget([this] { findPasswordClick(); }, UIControlEventTouchUpInside);
    content->addSubview(m_recoveryLink.get());

    const CGFloat buttonsY = bottom(*m_recoveryLink) + 5;
    m_loginButton = flatButton(CGRectMake(10, buttonsY, 100, 31), UIColorFlat::rgb(232, 127, 0),
                               UIColorFlat::rgb(194, 119, 37), "一键登录");
    m_loginButton->addTarget([this] { loginPressed(); }, UIControlEventTouchUpInside);
    content->addSubview(m_loginButton.get());
    m_registerButton = flatButton(CGRectMake(136, buttonsY, 100, 31), UIColorFlat::rgb(15, 134, 230),
                                  UIColorFlat::rgb(8, 105, 185), "快速注册");
    m_registerButton->addTarget([this] { registerPressed(); }, UIControlEventTouchUpInside);
    content->addSubview(m_registerButton.get());

    auto tap = std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer&) { touchesBegan({}, nullptr); });
    tap->setCancelsTouchesInView(false);
    alertContainer()->addGestureRecognizer(std::move(tap));
}

void TulmLoginView::touchesBegan(const UITouchSet&, UIEvent*) {
    m_username->resignFirstResponder();
    m_password->resignFirstResponder();
}

void TulmLoginView::registerPressed() {
    if (!m_registerView) {
        m_registerView = std::make_unique<TulmRegisterView>(
            [this](const std::string& username, const std::string& password) {
                m_username->setText(username);
                m_password->setText(password);
                startLogin();
            },
            landscape());
    }
    m_registerView->show(this);
}

void TulmLoginView::findPasswordClick() {
    UIView* over = parent();
    if (!over) return;
    m_recoveryChooser = std::make_unique<TulmForgetAccount>(landscape());
    m_recoveryChooser->show(over);
}

void TulmLoginView::prefill() {
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    const std::string name = sdk->defaultUsername();
    if (name.empty()) return;
    m_username->setText(name);
    m_password->setText(sdk->passwordFor(name).value_or(std::string()));
}

void TulmLoginView::show(UIView* parent) {
    TulmBaseView::show(parent);
    if (!m_autoLoginView) {
        m_autoLoginView = std::make_unique<TulmAutoLoginView>(
            [this](const std::string& code) {
                prefill();
                m_code = code;
                dismissWithAnimation(true);
            },
            [this](int) { prefill(); }, landscape());
    }
    m_autoLoginView->show(this);
}

void TulmLoginView::loginPressed() {
    if (m_username->text().empty())
        TulmMessageFlash::flash(alertContentContainer(), "用户名不能为空");
    else if (m_password->text().empty())
        TulmMessageFlash::flash(alertContentContainer(), "密码不能为空");
    else
        startLogin();
}

bool TulmLoginView::textFieldShouldReturn(UITextField* textField) {
    if (textField == m_username.get()) {
        m_password->becomeFirstResponder();
    } else if (textField == m_password.get()) {
        m_password->resignFirstResponder();
        if (m_username->text().empty())
            TulmMessageFlash::flash(alertContentContainer(), "用户名为空");
        else if (m_password->text().empty())
            TulmMessageFlash::flash(alertContentContainer(), "密码为空");
        else
            startLogin();
    }
    return true;
}

void TulmLoginView::startLogin() {
    const std::string username = m_username->text();
    const std::string password = m_password->text();
    const std::string digest = md5HexDigest(password);
    TulmRetry::send(
        kLoginAttempts, lifeToken(),
        [username, digest](TulmCommonApi::Completion completion, TulmCommonApi::Failed failed) {
            TulmCommonApi::sharedInstance()->login(username, digest, std::move(completion), std::move(failed));
        },
        [this, username, password](const std::string& text) { handleReply(text, username, password); },
        [this] { m_logining = false; });
    m_logining = true;
    endWait(false);
    m_waiting = TulmMessageFlash::waiting(alertContentContainer(), "正在登录中");
    m_watch = TulmRequestWatch::start([this] { return m_logining.load(); }, 1.0, kWaitChecks,
                                      [this](bool stalled) { endWait(stalled); });
}

// The waiting indicator goes; a stalled login leaves the network notice, and its reply is still
// handled when it comes.
void TulmLoginView::endWait(bool stalled) {
    if (m_waiting) TulmMessageFlash::remove(alertContentContainer(), m_waiting);
    m_waiting = nullptr;
    if (stalled) TulmMessageFlash::flash(alertContentContainer(), kStalledNotice);
}

void TulmLoginView::handleReply(const std::string& text, const std::string& username, const std::string& password) {
    m_logining = false;
    try {
        const TulmReply reply(text);
        if (reply.kind() == TulmReply::Kind::NotJson) return;
        if (!reply.isOk()) {
            TulmMessageFlash::flash(alertContentContainer(), TulmSdkImp::sharedInstance()->translate(reply.errorKey()));
            return;
        }
        const std::string code = reply.member("code");
        TulmSdkImp::sharedInstance()->addUser(username, password);
        m_code = code;
        dismissWithAnimation(true);
    } catch (const std::exception&) {
        TulmMessageFlash::flash(alertContentContainer(), "内部错误");
    }
}

void TulmLoginView::dismissWithAnimation(bool animated) {
    UIView* host = parent();
    TulmBaseView::dismissWithAnimation(animated);
    if (m_success) m_success(m_code);
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    sdk->showWelcome(host, sdk->defaultUsername());
}

#include "TulmRegisterView.h"

#include "Md5HexDigest.h"
#include "TulmButton.h"
#include "TulmCommonApi.h"
#include "TulmFormField.h"
#include "TulmReply.h"
#include "TulmSdkImp.h"
#include "UIColorFlat.h"
#include "TulmMessageFlash.h"
#include "TulmRequestWatch.h"
#include "TulmResource.h"
#include "TulmRetry.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIImageView.h"

#include <cctype>
#include <cstdlib>
#include <exception>
#include <random>

namespace {

const int kRegisterAttempts = 3;
const int kWaitChecks = 6;
const double kCloseSeconds = 0.2;
const size_t kMinLength = 6;
const size_t kMaxLength = 20;

// UTF-16 code units of UTF-8 text: one per character, two for those beyond the basic plane.
size_t utf16Length(const std::string& text) {
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string generatedUsername(std::mt19937& random) { return "Dravoyxa" + std::to_string(random() % 1000000 + 1); }

// Six digits and two lower-case letters, drawn for each form: no password is shared by accounts.
std::string generatedPassword(std::mt19937& random) {
    std::string password;
    for (int i = 0; i < 6; ++i) password += char('0' + random() % 10);
    for (int i = 0; i < 2; ++i) password += char('a' + random() % 26);
    return password;
}

std::unique_ptr<TulmButton> flatButton(const CGRect& frame, UIColorRGBA colour, UIColorRGBA pressed,
                                       const char* title) {
    return TulmButton::flat(frame, title, colour, pressed, 5, UIFont::boldSystemFontOfSize(14));
}

}  // namespace

TulmRegisterView::TulmRegisterView(CompleteBlock complete, bool landScape)
    : TulmBaseView(CGSizeMake(256, 180), landScape), m_complete(std::move(complete)) {
    showLoginBackground();
    UIView* content = alertContentContainer();
    m_logo = std::make_unique<UIImageView>(CGRectMake(93, 5, 70, 25));
    TulmResource::showImage(*m_logo, "harnvik_Dravo_logo.png");
    content->addSubview(m_logo.get());
    m_username = makeTulmIconField(CGRectMake(10, 35, 226, 33), "harnvik_edit_up.png", "账号(6-20字母 数字)",
                                   "harnvik_logo_r.png", UIReturnKeyNext, this);
    content->addSubview(m_username.get());
    m_password = makeTulmIconField(CGRectMake(10, 68, 226, 33), "harnvik_edit_down.png", "密码(6-20字符)",
                                   "harnvik_logo_s.png", UIReturnKeyDone, this);
    m_password->setSecureTextEntry(true);
    content->addSubview(m_password.get());
    std::mt19937 random{std::random_device()()};
    m_username->setText(generatedUsername(random));
    m_password->setText(generatedPassword(random));

    m_backButton = flatButton(CGRectMake(10, 68 + 33 + 35, 100, 31), UIColorFlat::rgb(232, 127, 0),
                              UIColorFlat::rgb(194, 119, 37), "返回");
    m_backButton->addTarget([this] { backPressed(); }, UIControlEventTouchUpInside);
    content->addSubview(m_backButton.get());
    m_registerButton = flatButton(CGRectMake(136, 68 + 33 + 35, 100, 31), UIColorFlat::rgb(15, 134, 230),
                                  UIColorFlat::rgb(8, 105, 185), "注册");
    m_registerButton->addTarget([this] { normalPressed(); }, UIControlEventTouchUpInside);
    content->addSubview(m_registerButton.get());

    // A tap on the panel beside the fields puts the keyboard away, as on the login view.
    auto tap = std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer&) {
        m_username->resignFirstResponder();
        m_password->resignFirstResponder();
    });
    tap->setCancelsTouchesInView(false);
    alertContainer()->addGestureRecognizer(std::move(tap));
}

TulmRegisterView::~TulmRegisterView() = default;

bool TulmRegisterView::isPureInt(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    std::strtoll(start, &end, 10);
    // strtoll takes leading white space and a sign, and ends after a digit when it read a number.
    if (end == start || !std::isdigit(static_cast<unsigned char>(end[-1]))) return false;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    return *end == '\0';
}

std::string TulmRegisterView::validate(const std::string& username, const std::string& password) {
    if (username.empty()) return "用户名为空";
    if (password.empty()) return "密码为空";
    if (isPureInt(username)) return "账户不能为纯数字";
    const size_t nameLength = utf16Length(username);
    if (nameLength < kMinLength || nameLength > kMaxLength) return "账户长度为6到20位";
    const size_t passwordLength = utf16Length(password);
    if (passwordLength < kMinLength || passwordLength > kMaxLength) return "密码长度为6到20位";
    return std::string();
}

bool TulmRegisterView::textFieldShouldReturn(UITextField* textField) {
    if (textField == m_username.get())
        m_password->becomeFirstResponder();
    else
        textField->resignFirstResponder();
    return true;
}

void TulmRegisterView::normalPressed() {
    const std::string username = m_username->text();
    const std::string password = m_password->text();
    const std::string refusal = validate(username, password);
    if (!refusal.empty()) {
        TulmMessageFlash::flash(alertContentContainer(), refusal);
        return;
    }
    m_registering = true;
    const std::string digest = md5HexDigest(password);
    TulmRetry::send(
        kRegisterAttempts, lifeToken(),
        [username, digest](TulmCommonApi::Completion completion, TulmCommonApi::Failed failed) {
            TulmCommonApi::sharedInstance()->normalRegister(username, digest, std::move(completion), std::move(failed));
        },
        [this, username, password](const std::string& text) { handleReply(text, username, password); },
        [this] { m_registering = false; });
    endWait(false);
    m_waiting = TulmMessageFlash::waiting(alertContentContainer(), "注册中");
    m_watch = TulmRequestWatch::start([this] { return m_registering.load(); }, 1.0, kWaitChecks,
                                      [this](bool stalled) { endWait(stalled); });
}

void TulmRegisterView::endWait(bool stalled) {
    if (m_waiting) TulmMessageFlash::remove(alertContentContainer(), m_waiting);
    m_waiting = nullptr;
    if (stalled) TulmMessageFlash::flash(alertContentContainer(), "网络不太好，请重试！！！");
}

void TulmRegisterView::handleReply(const std::string& text, const std::string& username, const std::string& password) {
    m_registering = false;
    try {
        const TulmReply reply(text);
        if (reply.kind() == TulmReply::Kind::NotJson) return;
        if (!reply.isOk()) {
            TulmMessageFlash::flash(alertContentContainer(), TulmSdkImp::sharedInstance()->translate(reply.errorKey()));
            return;
        }
        dismissWithAnimationWitComplete(username, password);
    } catch (const std::exception&) {
        TulmMessageFlash::flash(alertContentContainer(), "内部错误");
    }
}

void TulmRegisterView::dismissWithAnimationWitComplete(const std::string& username, const std::string& password) {
    alertContainer()->setTransform(CGAffineTransformIdentity);
    UIView::animateWithDuration(
        kCloseSeconds,
        [this] {
            backgroundOverlay()->setAlpha(0);
            alertContainer()->setTransform(CGAffineTransformMakeScale(0.01, 0.01));
        },
        whileAlive([this, username, password] {
            if (m_complete) m_complete(username, password);
            removeFromSuperview();
        }));
}

#include "ChangePasswordViewController.h"

#include "Foundation/JSONReader.h"
#include "Foundation/UTF8.h"

#include <json/value.h>

#include "Md5HexDigest.h"
#include "TulmButton.h"
#include "TulmCommonApi.h"
#include "TulmMessageFlash.h"
#include "TulmPageChrome.h"
#include "TulmRequestWatch.h"
#include "TulmSdkImp.h"
#include "UIColorFlat.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UILabel.h"

namespace {

const int kAttempts = 2;
const double kWatchPeriod = 1.0;
const int kWatchChecks = 6;

// The saved password as the row shows it: one dot a character, never the text; the round dot the
// secure fields below it draw.
std::string masked(const std::string& password) {
    std::string dots;
    for (size_t i = utf8::characterCount(password); i > 0; --i) dots += "\u25CF";
    return dots;
}

}  // namespace

ChangePasswordViewController::ChangePasswordViewController(bool landscape) : m_landscape(landscape) {}

ChangePasswordViewController::~ChangePasswordViewController() = default;

std::string ChangePasswordViewController::refusal(const std::string& password, const std::string& confirmation) {
    if (password.empty()) return "新密码不能为空";
    if (confirmation.empty()) return "确认密码不能为空";
    const size_t length = utf8::characterCount(password);
    if (length < size_t(kMinimumLength) || length > size_t(kMaximumLength)) return "新密码长度不合法";
    if (password != confirmation) return "请确认两次密码输入是否一至";
    return std::string();
}

void ChangePasswordViewController::viewDidLoad() {
    view()->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    initNavigation();
    addSubview();
    auto tap = std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer&) { touchesBegan({}, nullptr); });
    tap->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(std::move(tap));
}

void ChangePasswordViewController::initNavigation() {
    TulmPageChrome::installNavigation(*this, m_landscape, [this] { back(); });
}

void ChangePasswordViewController::addSubview() {
    const CGFloat width = TulmPageChrome::pageWidth(m_landscape);
    m_container = TulmPageChrome::addHeaderStrip(view(), width, "icon_meun_change_pw.png");
    UIView* table = TulmPageChrome::addFormTable(view(), width, {"当前密码", "新的密码", "确认密码"});
    const CGFloat x = TulmPageChrome::kCaptionWidth;

    // The saved password's dots are drawn as large as those of the fields below.
    const CGFloat kFontSize = 15;
    auto old = std::make_unique<UILabel>(CGRectMake(x, 1, 226, 38));
    old->setFont(UIFont::systemFontOfSize(kFontSize));
    m_oldPasswordValue = table->adoptSubview(std::move(old));
    m_nowPasswordField = TulmPageChrome::addRowField(table, 41, x + 226, kFontSize, UIReturnKeyNext, this);
    m_nowPasswordField->setPlaceholder("请输入6-16位数字或字母新密码");
    m_nowPasswordField->setSecureTextEntry(true);
    m_nowConfirmPasswordField = TulmPageChrome::addRowField(table, 81, x + 226, kFontSize, UIReturnKeyDone, this);
    m_nowConfirmPasswordField->setPlaceholder("请确认新密码");
    m_nowConfirmPasswordField->setSecureTextEntry(true);

    UIView* form = table->superview();
    const CGFloat rowWidth = table->frame().size.width;
    const CGFloat y = table->frame().size.height + 20;
    TulmButton* cancel = form->adoptSubview(TulmPageChrome::button(
        CGRectMake(0, y, 125, 25), "取消", UIColorFlat::rgb(15, 134, 230), UIColorFlat::rgb(8, 105, 185)));
    cancel->addTarget([this] { back(); }, UIControlEventTouchUpInside);
    TulmButton* confirm = form->adoptSubview(TulmPageChrome::button(
        CGRectMake(rowWidth - 125, y, 125, 25), "确定", UIColorFlat::rgb(232, 127, 0), UIColorFlat::rgb(194, 119, 37)));
    confirm->addTarget([this] { changePassword(); }, UIControlEventTouchUpInside);
}

void ChangePasswordViewController::showSavedPassword(const std::string& password) {
    m_oldPasswordValue->setText(masked(password));
}

void ChangePasswordViewController::viewWillAppear(bool) {
    view();
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    showSavedPassword(sdk->passwordFor(sdk->defaultUsername()).value_or(std::string()));
    m_nowPasswordField->setText("");
    m_nowConfirmPasswordField->setText("");
}

bool ChangePasswordViewController::textFieldShouldReturn(UITextField* textField) {
    if (textField == m_nowPasswordField) {
        m_nowConfirmPasswordField->becomeFirstResponder();
    } else {
        textField->resignFirstResponder();
    }
    return true;
}

void ChangePasswordViewController::touchesBegan(const UITouchSet&, UIEvent*) {
    m_nowPasswordField->resignFirstResponder();
    m_nowConfirmPasswordField->resignFirstResponder();
}

void ChangePasswordViewController::changePassword() {
    const std::string password = m_nowPasswordField->text();
    const std::string refused = refusal(password, m_nowConfirmPasswordField->text());
    if (!refused.empty()) {
        TulmMessageFlash::flash(view(), refused);
        return;
    }
    m_changing = true;
    send(password, 1);
    bindDespatch();
}

// Each attempt reads the saved password again.
void ChangePasswordViewController::send(const std::string& password, int attempt) {
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    const std::optional<std::string> saved = sdk->passwordFor(sdk->defaultUsername());
    std::weak_ptr<bool> life = m_life;
    TulmCommonApi::sharedInstance()->changePasswordWithToken(
        m_accessToken, saved ? std::optional<std::string>(md5HexDigest(*saved)) : std::nullopt, md5HexDigest(password),
        [this, life, password](const std::string& reply, const TulmRPC::Headers&) {
            if (!life.expired()) onReply(reply, password);
        },
        [this, life, password, attempt](const std::string&) {
            if (!life.expired() && attempt < kAttempts) send(password, attempt + 1);
        });
}

void ChangePasswordViewController::bindDespatch() {
    m_process = TulmMessageFlash::waitingAgain(view(), m_process, "修改中");
    m_watch = TulmRequestWatch::start([this] { return m_changing; }, kWatchPeriod, kWatchChecks,
                                      [this](bool stalled) {
                                          if (stalled) TulmMessageFlash::flash(view(), "网络不太好，请重试！！！");
                                          TulmMessageFlash::remove(view(), m_process);
                                          m_process = nullptr;
                                      });
}

void ChangePasswordViewController::onReply(const std::string& text, const std::string& password) {
    m_changing = false;
    Json::Value value;
    if (!JSONReader::parse(text, value)) return;
    if (!value.isObject()) {
        TulmMessageFlash::flash(view(), "内部错误");
        return;
    }
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    if (value.isMember("error")) {
        const Json::Value& key = value["error"];
        TulmMessageFlash::flash(view(), sdk->translate(key.isString() ? key.asString() : std::string()));
        return;
    }
    TulmMessageFlash::flash(view(), "修改成功");
    sdk->addUser(sdk->defaultUsername(), password);
    showSavedPassword(password);
    m_nowPasswordField->setText("");
    m_nowConfirmPasswordField->setText("");
}

void ChangePasswordViewController::back() { dismissViewControllerAnimated(true); }

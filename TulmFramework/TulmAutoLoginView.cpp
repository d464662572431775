#include "TulmAutoLoginView.h"

#include "Foundation/NSTimer.h"
#include "Md5HexDigest.h"
#include "TulmButton.h"
#include "TulmCommonApi.h"
#include "TulmReply.h"
#include "TulmResource.h"
#include "TulmRetry.h"
#include "UIColorFlat.h"
#include "UIImageFlat.h"
#include "TulmSdkImp.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIImage.h"
#include "UIKit/UILabel.h"

#include <cstdio>
#include <exception>

namespace {

const int kRegisterAttempts = 3;
const double kCloseSeconds = 0.2;

std::string countdownLine(int seconds) {
    char line[64];
    std::snprintf(line, sizeof line, "剩下%d秒自动登录游戏", seconds);
    return line;
}

}  // namespace

TulmAutoLoginView::TulmAutoLoginView(CodeBlock success, FailedBlock failed, bool landScape)
    : TulmBaseView(CGSizeMake(230, 141), landScape), m_success(std::move(success)), m_failed(std::move(failed)) {
    backgroundOverlay()->setBackgroundColor(UIColorFlat::rgb(91, 94, 90, 0.3));
    if (std::shared_ptr<UIImage> background = TulmResource::image("harnvik_auto_bg.png"))
        alertContainer()->setBackgroundPatternImage(
            UIImageFlat::resizedImageWithSize(*background, CGSizeMake(230, 141))
                ->resizableImageWithCapInsets(UIEdgeInsetsMake(10, 10, 10, 10)));

    m_title = std::make_unique<UILabel>(CGRectMake(0, 15, 230, 28));
    m_title->setTextAlignment(UITextAlignmentCenter);
    m_title->setTextColor(UIColorFlat::rgb(0, 0, 0));
    m_title->setFont(UIFont::boldSystemFontOfSize(16));
    alertContentContainer()->addSubview(m_title.get());

    m_cancelButton = TulmButton::flat(CGRectMake(46, 63, 143, 40), "切换账号", UIColorFlat::rgb(15, 134, 230),
                                      UIColorFlat::rgb(8, 105, 185), 2, UIFont::boldSystemFontOfSize(14));
    m_cancelButton->addTarget([this] { cancelPressed(); }, UIControlEventTouchUpInside);
    alertContentContainer()->addSubview(m_cancelButton.get());
}

TulmAutoLoginView::~TulmAutoLoginView() { stopTimer(); }

void TulmAutoLoginView::show(UIView* parent) {
    TulmBaseView::show(parent);
    testLogin();
}

void TulmAutoLoginView::testLogin() {
    if (!TulmSdkImp::sharedInstance()->defaultUsername().empty()) {
        m_cancelButton->setEnabled(true);
        startTime1();
    } else {
        m_cancelButton->setEnabled(false);
        fastRegister1();
    }
}

void TulmAutoLoginView::fastRegister1() {
    m_title->setText("正在注册...");
    TulmRetry::send(
        kRegisterAttempts, lifeToken(),
        [](TulmCommonApi::Completion completion, TulmCommonApi::Failed failed) {
            TulmCommonApi::sharedInstance()->fastRegister(std::move(completion), std::move(failed));
        },
        [this](const std::string& text) {
            try {
                const TulmReply reply(text);
                if (!reply.isOk()) {
                    cancelPressed();
                    return;
                }
                TulmSdkImp::sharedInstance()->addUser(reply.member("user_id"), reply.member("password"));
                m_cancelButton->setEnabled(true);
                startTime1();
            } catch (const std::exception&) {
                cancelPressed();
            }
        },
        [this] { cancelPressed(); });
}

void TulmAutoLoginView::startTime1() {
    stopTimer();
    m_buttonTimer = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [this](NSTimer&) { timerFiredggg(); });
    m_cooldown = 1;
    m_title->setText(countdownLine(m_cooldown));
}

void TulmAutoLoginView::timerFiredggg() {
    if (--m_cooldown > 0) {
        m_title->setText(countdownLine(m_cooldown));
        return;
    }
    stopTimer();
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    const std::string username = sdk->defaultUsername();
    startLogin(username, sdk->passwordFor(username).value_or(std::string()));
}

void TulmAutoLoginView::startLogin(const std::string& username, const std::string& password) {
    m_title->setText("正在登录...");
    TulmRetry::send(
        1, lifeToken(),
        [username, password](TulmCommonApi::Completion completion, TulmCommonApi::Failed failed) {
            TulmCommonApi::sharedInstance()->login(username, md5HexDigest(password), std::move(completion),
                                                   std::move(failed));
        },
        [this, username, password](const std::string& text) {
            try {
                const TulmReply reply(text);
                if (reply.kind() == TulmReply::Kind::NotJson) return;
                if (!reply.isOk()) {
                    cancelPressed();
                    return;
                }
                m_code = reply.member("code");
                TulmSdkImp::sharedInstance()->addUser(username, password);
                dismissWithAnimationWhenComplete();
            } catch (const std::exception&) {
                cancelPressed();
            }
        },
        [this] { cancelPressed(); });
}

void TulmAutoLoginView::cancelPressed() {
    stopTimer();
    if (m_failed) m_failed(-1);
    dismissWithAnimation(true);
}

// The panel shrinks away; the code goes out once it has.
void TulmAutoLoginView::dismissWithAnimationWhenComplete() {
    stopTimer();
    alertContainer()->setTransform(CGAffineTransformIdentity);
    UIView::animateWithDuration(
        kCloseSeconds,
        [this] {
            backgroundOverlay()->setAlpha(0);
            alertContainer()->setTransform(CGAffineTransformMakeScale(0.01, 0.01));
        },
        whileAlive([this] {
            removeFromSuperview();
            if (m_success) m_success(m_code);
        }));
}

void TulmAutoLoginView::stopTimer() {
    if (m_buttonTimer) m_buttonTimer->invalidate();
    m_buttonTimer.reset();
}

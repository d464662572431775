// The pay page's prepaid card and SMS flows: the platform settles them itself, and the page asks
// it for the outcome about once a second, one question at a time, at most eleven questions.
#include <algorithm>

#include "Foundation/NSTimer.h"
#include "PayViewController.h"
#include "Payment/SMSSender.h"
#include "TulmCommonApi.h"
#include "TulmReply.h"
#include "UIKit/UITextField.h"

namespace {

const char* const kUnstable = "网络不稳定，请稍后重试";
const double kCheckPeriod = 1.0;

}  // namespace

void PayViewController::startLoop(std::function<bool()> pass) {
    if (!pass()) return;
    m_loops.erase(std::remove_if(m_loops.begin(), m_loops.end(),
                                 [](const std::shared_ptr<NSTimer>& timer) { return !timer->isValid(); }),
                  m_loops.end());
    m_loops.push_back(NSTimer::scheduledTimerWithTimeInterval(kCheckPeriod, true, [pass](NSTimer& timer) {
        if (!pass()) timer.invalidate();
    }));
}

void PayViewController::endOutcome(const std::shared_ptr<CheckLoop>& loop, int type, const std::string& code) {
    loop->done = true;
    m_requesting = false;
    MessageDespatch(type, code);
}

// The card's number and password go only to the card service's own fields; the order names the
// card type alone, so that the platform's order records keep no card secrets.
void PayViewController::toLakaPay() {
    std::weak_ptr<bool> alive = life();
    createOrderWithExtra("card:[" + m_orderType + "]", [this, alive](const std::string& orderId) {
        std::string password = m_cardPwd;
        m_cardPwd.clear();
        m_cardPwdField->setText("");
        TulmCommonApi::sharedInstance()->payLakaWithAccessToken(
            m_accessToken, orderId, m_cardNum, password, m_amout, m_orderType,
            [this, alive, orderId](const std::string& text, const TulmRPC::Headers&) {
                if (alive.expired()) return;
                const TulmReply reply(text);
                if (reply.has("error") || reply.has("failed")) return lakaPayEnd("2");
                if (reply.has("used")) return lakaPayEnd("3");
                payLaka(orderId);
                m_requesting = true;
                processShow("验证卡密中");
            },
            [this, alive](const std::string&) {
                if (!alive.expired()) MessageDespatch(kMo9Failed, kUnstable);
            });
    });
}

void PayViewController::payLaka(const std::string& orderId) {
    auto loop = std::make_shared<CheckLoop>();
    std::weak_ptr<bool> alive = life();
    startLoop([this, alive, loop, orderId] {
        if (alive.expired() || loop->done) return false;
        if (loop->inFlight) return true;
        if (loop->questions >= kCheckLimit) return false;
        loop->inFlight = true;
        ++loop->questions;
        askLaka(orderId, loop);
        return true;
    });
}

void PayViewController::askLaka(const std::string& orderId, std::shared_ptr<CheckLoop> loop) {
    std::weak_ptr<bool> alive = life();
    TulmCommonApi::sharedInstance()->checkLakaWithAccessToken(
        m_accessToken, orderId, m_cardNum, m_orderType,
        [this, alive, loop](const std::string& text, const TulmRPC::Headers&) {
            if (!alive.expired()) onLakaAnswer(text, loop);
        },
        [this, alive, loop](const std::string&) {
            if (!alive.expired() && !loop->done) endOutcome(loop, kCardOutcome, "2");
        });
}

void PayViewController::onLakaAnswer(const std::string& text, const std::shared_ptr<CheckLoop>& loop) {
    if (loop->done) return;
    const TulmReply reply(text);
    if (reply.has("error")) return endOutcome(loop, kCardOutcome, "2");
    if (reply.has("failed")) return endOutcome(loop, kCardOutcome, "1");
    if (reply.has("used")) return endOutcome(loop, kCardOutcome, "3");
    if (reply.has("ok")) return endOutcome(loop, kCardOutcome, "0");
    loop->inFlight = false;
}

void PayViewController::lakaPayEnd(const std::string& code) {
    m_cardNum.clear();
    m_cardNumField->setText("");
    callBack(code == "0" ? tulm::kPaid : tulm::kPayFailed);
}

void PayViewController::toSMSPay() {
    std::weak_ptr<bool> alive = life();
    createOrderWithExtra("sms:" + std::to_string(m_amout), [this, alive](const std::string& orderId) {
        TulmCommonApi::sharedInstance()->smsUmInfoWithAccessToken(
            m_accessToken,
            [this, alive, orderId](const std::string& text, const TulmRPC::Headers&) {
                if (alive.expired()) return;
                const TulmReply reply(text);
                // An answer that is no object, or carries an error, names no number: no SMS goes out.
                if (!reply.isOk()) return MessageDespatch(kRequestFailed, kUnstable);
                sendSMSWithPhoneNumber(reply.member("phone"), "DC1*" + reply.member("prefix") + orderId);
            },
            [this, alive](const std::string&) {
                if (!alive.expired()) MessageDespatch(kSmsOutcome, "2");
            });
        showMsg("发送短信中");
    });
}

void PayViewController::sendSMSWithPhoneNumber(const std::string& phone, const std::string& message) {
    std::weak_ptr<bool> alive = life();
    SMSSender::send(phone, message, [this, alive](bool sent) {
        if (!alive.expired()) MessageDespatch(kSmsOutcome, sent ? "4" : "3");
    });
}

void PayViewController::smsPayStep2(const std::string& code) {
    if (code == "0") {
        callBack(tulm::kPaid);
    } else if (code == "1" || code == "2") {
        callBack(tulm::kPayFailed);
    } else if (code == "3") {
        callBack(tulm::kPayRequestFailed);
    } else if (code == "4") {
        m_requesting = true;
        processShow("确认中...");
        smsProcess();
    } else if (code == "5") {
        callBack(tulm::kSmsTimedOut);
    }
}

void PayViewController::smsProcess() {
    auto loop = std::make_shared<CheckLoop>();
    std::weak_ptr<bool> alive = life();
    startLoop([this, alive, loop] {
        if (alive.expired() || loop->done) return false;
        if (loop->inFlight) return true;
        if (loop->questions >= kCheckLimit) {
            endOutcome(loop, kSmsOutcome, "5");
            return false;
        }
        loop->inFlight = true;
        ++loop->questions;
        askSms(loop);
        return true;
    });
}

void PayViewController::askSms(std::shared_ptr<CheckLoop> loop) {
    std::weak_ptr<bool> alive = life();
    TulmCommonApi::sharedInstance()->smsUmCheckWithAccessToken(
        m_accessToken, m_orderId,
        [this, alive, loop](const std::string& text, const TulmRPC::Headers&) {
            if (!alive.expired()) onSmsAnswer(text, loop);
        },
        [this, alive, loop](const std::string&) {
            if (!alive.expired() && !loop->done) endOutcome(loop, kSmsOutcome, "2");
        });
}

void PayViewController::onSmsAnswer(const std::string& text, const std::shared_ptr<CheckLoop>& loop) {
    if (loop->done) return;
    const TulmReply reply(text);
    if (reply.has("error")) return endOutcome(loop, kSmsOutcome, "2");
    if (reply.has("failed")) return endOutcome(loop, kSmsOutcome, "1");
    if (reply.has("ok")) return endOutcome(loop, kSmsOutcome, "0");
    loop->inFlight = false;
}

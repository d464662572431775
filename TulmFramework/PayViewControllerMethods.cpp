// The pay page's Alipay, UnionPay and Mo9 flows: each creates the platform order, then hands it to
// the outside payment service; their answers are the service's claims, reported to the game.
#include "Foundation/JSONReader.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>

#include "Foundation/NSTimer.h"
#include "Mo9PayView.h"
#include "PayViewController.h"
#include "Payment/AlipaySDK.h"
#include "TulmButton.h"
#include "TulmBaseView.h"
#include "TulmCommonApi.h"
#include "TulmMessageFlash.h"
#include "TulmReply.h"
#include "TulmSdkImp.h"
#include "UIKit/UINavigationController.h"
#include "WebView/UIWebView.h"

namespace {

const char* const kUnstable = "网络不稳定，请稍后重试";
const int kAlipayPaid = 9000;

std::string quoted(const char* key, const std::string& value) { return std::string(key) + "=\"" + value + "\""; }

// Letters and digits stay; every other byte becomes %XX.
std::string percentEncodeAll(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string percentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string base64(const unsigned char* bytes, size_t length) {
    std::string out(4 * ((length + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]), bytes, int(length));
    out.resize(size_t(written > 0 ? written : 0));
    return out;
}

// The key from the Base64 text of its PKCS#8 encoding; null when it does not read.
EVP_PKEY* readSigningKey(const std::string& text) {
    std::string der(3 * (text.size() / 4) + 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(&der[0]),
                                       reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (length <= 0) return nullptr;
    size_t padding = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++padding;
    const unsigned char* start = reinterpret_cast<const unsigned char*>(der.data());
    EVP_PKEY* key = d2i_AutoPrivateKey(nullptr, &start, long(size_t(length) - padding));
    OPENSSL_cleanse(&der[0], der.size());
    return key;
}

}  // namespace

int PayViewController::alipayResultCode(const std::string& resultText) {
    Json::Value value;
    if (!JSONReader::parse(resultText, value) || !value.isObject() || !value["memo"].isObject())
        return tulm::kPayFailed;
    const Json::Value& status = value["memo"]["ResultStatus"];
    const bool paid = (status.isString() && status.asString() == std::to_string(kAlipayPaid)) ||
                      (status.isIntegral() && status.asInt() == kAlipayPaid);
    return paid ? tulm::kPaid : tulm::kPayFailed;
}

std::string PayViewController::getNewOrderInfoWith(const std::string& subject, const std::string& body,
                                                   long money) const {
    char fee[32];
    std::snprintf(fee, sizeof fee, "%.2f", double(money));
    const std::string site = TulmSdkImp::bundleSetting("TULM_SITE_URL");
    const std::string fields[] = {
        quoted("partner", TulmSdkImp::bundleSetting("TULM_ALIPAY_PARTNER")),
        quoted("seller_id", TulmSdkImp::bundleSetting("TULM_ALIPAY_SELLER")),
        quoted("out_trade_no", m_orderId),
        quoted("subject", subject),
        quoted("body", body),
        quoted("total_fee", fee),
        quoted("notify_url", TulmCommonApi::sharedInstance()->baseUrl() + "pay/notify_alipay"),
        quoted("service", "mobile.securitypay.pay"),
        quoted("_input_charset", "utf-8"),
        quoted("payment_type", "1"),
        quoted("return_url", site),
        quoted("it_b_pay", "1d"),
        quoted("show_url", site),
    };
    std::string order;
    for (const std::string& field : fields) order += (order.empty() ? "" : "&") + field;
    return order;
}

// RSA with SHA-1 under the signing key from the keychain, Base64, every byte but letters and
// digits escaped. The key lives only for the signing; without one the signature is empty.
std::string PayViewController::doRsa(const std::string& text) const {
    std::string keyText =
        TulmSdkImp::keychainSecret(TulmSdkImp::kKeychainService, TulmSdkImp::kAlipayKeyAccount).value_or("");
    EVP_PKEY* key = readSigningKey(keyText);
    OPENSSL_cleanse(&keyText[0], keyText.size());
    if (!key) return std::string();
    std::string signature;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    size_t length = 0;
    if (EVP_DigestSignInit(context, nullptr, EVP_sha1(), nullptr, key) == 1 &&
        EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char*>(text.data()), text.size()) ==
            1) {
        std::vector<unsigned char> bytes(length);
        if (EVP_DigestSign(context, bytes.data(), &length, reinterpret_cast<const unsigned char*>(text.data()),
                           text.size()) == 1)
            signature = percentEncodeAll(base64(bytes.data(), length));
    }
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return signature;
}

void PayViewController::toAlipayQuick() {
    std::weak_ptr<bool> alive = life();
    createOrderWithExtra("alipay_quick", [this, alive](const std::string&) {
        const std::string order = getNewOrderInfoWith(m_productName, m_productName, m_amout);
        const std::string signedOrder = order + "&sign=\"" + doRsa(order) + "\"&sign_type=\"RSA\"";
        m_alipayPending = true;
        AlipaySDK::defaultService().payOrder(signedOrder, TulmSdkImp::sharedInstance()->bundleId(),
                                             [this, alive](const std::string& result) {
                                                 if (!alive.expired()) paymentResult(result);
                                             });
    });
}

// The library's answer and the address it opens may both come: the first one counts.
void PayViewController::paymentResult(const std::string& resultText) {
    if (!m_alipayPending) return;
    m_alipayPending = false;
    callBack(alipayResultCode(resultText));
}

void PayViewController::alipay(const std::optional<std::string>& url) { parse(url); }

void PayViewController::parse(const std::optional<std::string>& url) {
    if (!m_alipayPending) return;
    m_alipayPending = false;
    callBack(handleOpenURL(url));
}

int PayViewController::handleOpenURL(const std::optional<std::string>& url) {
    return alipayResultCode(resultFromURL(url));
}

std::string PayViewController::resultFromURL(const std::optional<std::string>& url) {
    const size_t scheme = url ? url->find("://") : std::string::npos;
    if (scheme == std::string::npos) return std::string();
    const size_t hostStart = scheme + 3;
    const size_t hostEnd = url->find_first_of("/?", hostStart);
    const std::string host =
        url->substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    const size_t query = url->find('?', hostStart);
    if (host != "safepay" || query == std::string::npos) return std::string();
    return percentDecode(url->substr(query + 1));
}

void PayViewController::toUnionPay() {
    std::weak_ptr<bool> alive = life();
    createOrderWithExtra("union_pay:" + std::to_string(m_account), [this, alive](const std::string& orderId) {
        TulmCommonApi::sharedInstance()->unionPayWithAccessToken(
            m_accessToken, orderId, m_amout,
            [this, alive](const std::string& text, const TulmRPC::Headers&) {
                if (alive.expired()) return;
                const TulmReply reply(text);
                if (!reply.isOk() || !UPPayPlugin::startPay(reply.member("tn"), "00", this, this))
                    return MessageDespatch(kUnionPayFailed, kUnstable);
                dismissController();
            },
            [this, alive](const std::string&) {
                if (!alive.expired()) MessageDespatch(kUnionPayFailed, kUnstable);
            });
    });
}

void PayViewController::UPPayPluginResult(const std::string& result) {
    if (result == "success") {
        callBack(tulm::kPaid);
    } else if (result == "fail") {
        callBack(tulm::kPayFailed);
    } else if (result == "cancel") {
        callBack(tulm::kPayCancelled);
    }
}

void PayViewController::toMo9Pay() {
    std::weak_ptr<bool> alive = life();
    createOrderWithExtra("mo9_pay:" + std::to_string(m_account), [this, alive](const std::string& orderId) {
        TulmCommonApi::sharedInstance()->mo9WithAccessToken(
            m_accessToken, orderId, m_amout,
            [this, alive](const std::string& text, const TulmRPC::Headers&) {
                if (alive.expired()) return;
                const TulmReply reply(text);
                if (!reply.isOk()) return MessageDespatch(kMo9Failed, kUnstable);
                m_mo9View = std::make_unique<Mo9PayView>(TulmBaseView::screenBounds(m_landscape), m_landscape);
                m_mo9View->backButton()->addTarget([this] { mo9cancelPay(); }, UIControlEventTouchUpInside);
                m_mo9View->doneButton()->addTarget([this] { mo9OkPay(); }, UIControlEventTouchUpInside);
                if (UINavigationController* navigation = navigationController())
                    navigation->setNavigationBarHidden(true, true);
                m_mo9View->myWebView()->loadRequest(reply.member("url"));
                view()->addSubview(m_mo9View.get());
            },
            nullptr);
    });
}

void PayViewController::closeMo9() {
    if (m_mo9View) m_mo9View->removeFromSuperview();
    m_mo9View.reset();
    if (UINavigationController* navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}

void PayViewController::mo9cancelPay() {
    closeMo9();
    callBack(tulm::kPayCancelled);
}

void PayViewController::mo9OkPay() { mo9Check(1); }

void PayViewController::mo9Check(int asked) {
    std::weak_ptr<bool> alive = life();
    TulmCommonApi::sharedInstance()->getMo9PayState(
        m_orderId,
        [this, alive, asked](const std::string& text, const TulmRPC::Headers&) {
            if (alive.expired()) return;
            const TulmReply reply(text);
            if (reply.has("unknow")) {
                if (asked < kMo9Checks) return mo9Check(asked + 1);
                TulmMessageFlash::flash(view(), "支付失败");
                NSTimer::scheduledTimerWithTimeInterval(1.0, false, [this, alive](NSTimer&) {
                    if (alive.expired()) return;
                    closeMo9();
                    callBack(tulm::kPayFailed);
                });
            } else if (reply.has("ok")) {
                closeMo9();
                callBack(tulm::kPaid);
            }
        },
        nullptr);
}

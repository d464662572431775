#include "PayViewController.h"

#include "Foundation/NSTimer.h"
#include "Md5HexDigest.h"
#include "Mo9PayView.h"
#include "PayInfoView.h"
#include "TulmBaseView.h"
#include "TulmButton.h"
#include "TulmCommonApi.h"
#include "TulmFormField.h"
#include "TulmMessageFlash.h"
#include "TulmReply.h"
#include "TulmRequestWatch.h"
#include "TulmResource.h"
#include "TulmSdkImp.h"
#include "UIColorFlat.h"
#include "UIImageFlat.h"
#include "UIKit/UIBarButtonItem.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UIDrawing.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UILabel.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIProgressHUD.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIScrollView.h"

#include <cmath>

namespace {

const char* const kUnstable = "网络不稳定，请稍后重试";
const double kWatchPeriod = 1.0;
const int kWatchChecks = 6;
const CGFloat kGridHeight = 38;
const CGFloat kCardRowHeight = 38;
const CGFloat kHelpHeight = 136;

struct ResImages {
    const char* res;
    const char* normal;
    const char* selected;
};

const ResImages kImages[] = {
    {"mo9", "mo9pay.png", "mo9pay_click.png"},       {"ali", "alipayquick.png", "alipayquick_click.png"},
    {"union", "unionpay.png", "unionpay_click.png"}, {"gamecard", "cardpay.png", "cardpay_click.png"},
    {"sms", "message.png", "message_click.png"},     {"chinamobile", "chinamobile.png", "chinamobile_click.png"},
    {"telecom", "telecom.png", "telecom_click.png"}, {"unionmobile", "unionmobile.png", "unionmobile_click.png"},
};

// A method whose "res" names no image of the SDK shows the card image, so that its cell exists.
std::pair<std::string, std::string> imagesFor(const std::string& res) {
    for (const ResImages& images : kImages)
        if (res == images.res) return {TulmResource::path(images.normal), TulmResource::path(images.selected)};
    return {TulmResource::path("cardpay.png"), TulmResource::path("cardpay_click.png")};
}

long integerValue(const std::string& text) {
    try {
        return std::stol(text);
    } catch (...) {
        return 0;
    }
}

std::string inputValue(const PayViewController::Input& input, const char* key) {
    auto found = input.find(key);
    return found == input.end() ? std::string() : found->second;
}

bool boolValue(const Json::Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isNumeric()) return value.asDouble() != 0;
    if (value.isString()) return value.asString() == "1" || value.asString() == "true";
    return false;
}

long numberValue(const Json::Value& value) {
    if (value.isNumeric()) return long(value.asDouble());
    if (value.isString()) return integerValue(value.asString());
    return 0;
}

PayGridView::Data indexed(const std::vector<std::string>& texts) {
    PayGridView::Data data;
    for (size_t i = 0; i < texts.size(); ++i) data[std::to_string(i)] = texts[i];
    return data;
}

std::unique_ptr<UILabel> fittedLabel(const std::string& text, CGFloat x, CGFloat y, CGFloat size) {
    auto label = std::make_unique<UILabel>(CGRectMake(x, y, 0, 0));
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(size));
    label->sizeToFit();
    return label;
}

// A line of the help in 12-point type, broken within the page's width less its margins.
std::unique_ptr<UILabel> helpLine(const std::string& text, CGFloat y, CGFloat width) {
    auto label = fittedLabel(text, 8, y, 12);
    const CGFloat room = width - 16;
    const CGSize size = UIMeasureText(text, *label->font(), room);
    label->setFrame(CGRectMake(8, y, room, std::ceil(size.height)));
    return label;
}

UIView* greyLine(UIView* into, CGFloat y, CGFloat width) {
    auto line = std::make_unique<UIView>(CGRectMake(0, y, width, 1));
    line->setBackgroundColor(UIColorFlat::colorFromHexCode("#eaeaea"));
    return into->adoptSubview(std::move(line));
}

}  // namespace

PayViewController::PayViewController(bool andLandscape) : m_landscape(andLandscape) {
    UIDevice::currentDevice().beginGeneratingDeviceOrientationNotifications();
}

PayViewController::~PayViewController() {
    for (const std::shared_ptr<NSTimer>& loop : m_loops) loop->invalidate();
    UIDevice::currentDevice().endGeneratingDeviceOrientationNotifications();
}

std::string PayViewController::justiceInfo(const std::optional<std::string>& amount, bool cardMethod,
                                           const std::optional<std::string>& cardNum,
                                           const std::optional<std::string>& cardPwd) {
    if (!amount || amount->empty() || (*amount)[0] == '0') return "选择或输入金额有误";
    if (cardMethod && (!cardNum || cardNum->empty())) return "输入卡号有误";
    if (cardMethod && (!cardPwd || cardPwd->empty())) return "输入密码有误";
    return std::string();
}

std::string PayViewController::configSignText(const std::string& privateKey, long account, const std::string& appKey) {
    return privateKey + "account" + std::to_string(account) + "client_id" + appKey;
}

// The order fields in ascending name order; "extend" only when it says something, "sign" never.
std::string PayViewController::orderSignText(const std::string& privateKey, const Input& fields) {
    std::string text = privateKey;
    for (const auto& [name, value] : fields) {
        if (name == "sign" || (name == "extend" && value.empty())) continue;
        text += name + value;
    }
    return text;
}

void PayViewController::viewDidLoad() { initTitleWithFrame(TulmBaseView::screenBounds(m_landscape)); }

void PayViewController::initTitleWithFrame(const CGRect& frame) {
    const CGFloat width = frame.size.width;
    view()->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    auto scroll = std::make_unique<UIScrollView>(view()->bounds());
    scroll->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    scroll->setShowsVerticalScrollIndicator(true);
    m_scrollView = view()->adoptSubview(std::move(scroll));

    UILabel* caption = m_scrollView->adoptSubview(fittedLabel("充值账号：", 8, 8, 14));
    const CGFloat nameX = caption->frame().origin.x + caption->frame().size.width + 8;
    m_accountName = m_scrollView->adoptSubview(
        std::make_unique<UILabel>(CGRectMake(nameX, 8, width - 24 - caption->frame().size.width, 21)));
    m_accountName->setFont(UIFont::systemFontOfSize(14));

    m_payStyleView = m_scrollView->adoptSubview(std::make_unique<PayStyleView>(CGRectMake(0, 0, width, kGridHeight)));
    m_payStyleView->setDelegate(this);
    m_cardTypeView = m_scrollView->adoptSubview(std::make_unique<cardTypeView>(CGRectMake(0, 0, width, kGridHeight)));
    m_cardTypeView->setDelegate(this);
    m_payValueView = m_scrollView->adoptSubview(std::make_unique<PayValueView>(CGRectMake(0, 0, width, 79)));
    m_payValueView->setDelegate(this);
    m_payInfoView =
        m_scrollView->adoptSubview(std::make_unique<PayInfoView>(CGRectMake(0, 0, width, PayInfoView::kHeight)));
    buildCardContainer(width);
    m_greyLine = greyLine(m_scrollView, 0, width);

    auto button = TulmButton::flat(CGRectMake((width - 100) / 2, 0, 100, 30), "立即充值",
                                   UIColorFlat::colorFromHexCode("#0098fe"), UIColorFlat::colorFromHexCode("#0076ee"),
                                   4, UIFont::systemFontOfSize(15));
    button->addTarget([this] { pay(); }, UIControlEventTouchUpInside);
    m_payButton = m_scrollView->adoptSubview(std::move(button));
    buildHelp(width);

    auto backButton = std::make_unique<UIButton>(CGRectMake(0, 0, 18, 28));
    backButton->setImage(TulmResource::image("recharge_back_btn.png"), UIControlStateNormal);
    backButton->setAccessibilityLabel("返回");
    backButton->addTarget([this] { back(); }, UIControlEventTouchUpInside);
    navigationItem().setLeftBarButtonItem(std::make_unique<UIBarButtonItem>(std::move(backButton)));
    updatePosition();
}

void PayViewController::buildCardContainer(CGFloat width) {
    auto container = std::make_unique<UIView>(CGRectMake(0, 0, width, 2 * kCardRowHeight));
    m_cardContainer = m_scrollView->adoptSubview(std::move(container));
    const char* captions[] = {"卡序列号：", "卡类密码："};
    UITextField** fields[] = {&m_cardNumField, &m_cardPwdField};
    for (int row = 0; row < 2; ++row) {
        const CGFloat top = row * kCardRowHeight;
        greyLine(m_cardContainer, top + 3, width);
        UILabel* caption = m_cardContainer->adoptSubview(fittedLabel(captions[row], 8, top + 12, 14));
        const CGFloat x = caption->frame().origin.x + caption->frame().size.width + 8;
        auto field = makeTulmFormField(CGRectMake(x, top + 6, width - x - 16, 31), 14, UIReturnKeyDone, this);
        field->setBorderStyle(UITextBorderStyleRoundedRect);
        field->setAccessibilityLabel(captions[row]);
        *fields[row] = m_cardContainer->adoptSubview(std::move(field));
    }
    m_cardPwdField->setSecureTextEntry(true);
}

void PayViewController::buildHelp(CGFloat width) {
    auto help = std::make_unique<UIView>(CGRectMake(0, 0, width, kHelpHeight));
    help->setBackgroundColor(UIColorFlat::colorFromHexCode("#f7f7f7"));
    m_helpView = m_scrollView->adoptSubview(std::move(help));
    m_helpView->adoptSubview(fittedLabel("充值帮助：", 8, 8, 14));
    m_helpView->adoptSubview(helpLine("1、银联卡充值支持大部分信用卡和部分借记卡。", 34, width));
    m_helpView->adoptSubview(
        helpLine("2、充值卡充值于游戏点卡充值请选择正确的面额，并仔细核对卡号和密码。", 58, width));
    UILabel* service = m_helpView->adoptSubview(fittedLabel("客服电话：", 8, 96, 14));
    const CGFloat x = service->frame().origin.x + service->frame().size.width;
    m_phoneLabel = m_helpView->adoptSubview(std::make_unique<UILabel>(CGRectMake(x, 96, 200, 21)));
    m_phoneLabel->setFont(UIFont::systemFontOfSize(14));
}

// Every part from the method grid down, each directly below the one before; the card type grid
// and the card fields only where the selected method has them.
void PayViewController::updatePosition() {
    const CGFloat width = m_scrollView->frame().size.width;
    CGFloat y = 8 + 21;
    auto place = [&y, width](UIView* part) {
        CGRect frame = part->frame();
        frame.origin = CGPointMake(0, y);
        frame.size.width = width;
        part->setFrame(frame);
        y += frame.size.height;
    };
    const bool sub = m_curPayment && m_curPayment->hasSubpayment();
    const bool card = m_curPayment && m_curPayment->card();
    place(m_payStyleView);
    m_cardTypeView->setHidden(!sub);
    if (sub) place(m_cardTypeView);
    place(m_payValueView);
    place(m_payInfoView);
    m_cardContainer->setHidden(!card);
    if (card) place(m_cardContainer);
    m_greyLine->setFrame(CGRectMake(0, y + 8, width, 1));
    m_payButton->setFrame(CGRectMake((width - 100) / 2, y + 9 + 15, 100, 30));
    CGRect help = m_helpView->frame();
    help.origin.y = y + 9 + 15 + 30 + 15;
    m_helpView->setFrame(help);
    m_scrollView->setContentSize(CGSizeMake(width, help.origin.y + help.size.height + 10));
}

void PayViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    const CGFloat width = TulmBaseView::screenBounds(m_landscape).size.width;
    if (UINavigationController* navigation = navigationController()) {
        navigation->navigationBar()->setBackgroundImage(
            UIImageFlat::imageWithColor(UIColorFlat::colorFromHexCode("#0098fe"), 3, CGSizeMake(width, 44)));
        navigation->navigationBar()->showItem(&navigationItem());
    }
    m_productName = inputValue(m_inputInfo, "product_name");
    m_productId = inputValue(m_inputInfo, "product_id");
    m_account = integerValue(inputValue(m_inputInfo, "account"));
    m_appName = inputValue(m_inputInfo, "app_name");
    m_userId = inputValue(m_inputInfo, "user_id");
    m_accessToken = inputValue(m_inputInfo, "access_token");
    m_appOrderId = inputValue(m_inputInfo, "app_order_id");
    m_gateway = integerValue(inputValue(m_inputInfo, "gateway"));
    m_extend = inputValue(m_inputInfo, "extend_info");
    requestHttp(1);
    // Every payment starts at the top of the page, where the account and the methods are.
    m_scrollView->setContentOffset(CGPointMake(0, 0));
    m_accountName->setText(TulmSdkImp::sharedInstance()->username().value_or(std::string()));
    m_accountName->setTextColor(UIColorFlat::colorFromHexCode("#737373"));
    m_flag = m_account != 0;
    if (m_flag) m_payInfoView->disableEdit();
    requestSupportInfo(1);
}

void PayViewController::requestHttp(int attempt) {
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    const std::string sign = md5HexDigest(configSignText(sdk->appPrivateKey(), m_account, sdk->appKey()));
    std::weak_ptr<bool> alive = life();
    TulmCommonApi::sharedInstance()->getPayConfig(
        sdk->appKey(), m_account, TulmSdkImp::version(), sign,
        [this, alive](const std::string& reply, const TulmRPC::Headers&) {
            if (!alive.expired()) onPayConfig(reply);
        },
        [this, alive, attempt](const std::string&) {
            if (alive.expired()) return;
            if (attempt < 2) return requestHttp(attempt + 1);
            m_requesting = false;
            MessageDespatch(kRequestFailed, kUnstable);
        });
    if (attempt > 1) return;
    m_requesting = true;
    processShow("获取数据中");
}

void PayViewController::onPayConfig(const std::string& text) {
    m_requesting = false;
    const TulmReply reply(text);
    if (!reply.isOk()) return MessageDespatch(kRequestFailed, kUnstable);
    m_curPayment = nullptr;
    m_payments.clear();
    for (const Json::Value& config : reply.object()["configs"]) {
        if (!config.isObject()) continue;
        const auto images = imagesFor(config["res"].asString());
        Payment payment(config["name"].asString(), images.first, images.second, int(numberValue(config["method"])),
                        boolValue(config["free_input"]), boolValue(config["card"]));
        if (config["sub"].isArray()) {
            for (const Json::Value& sub : config["sub"]) {
                const std::string name = sub["name"].asString();
                payment.addSubPayment(name, sub["display"].asString());
                for (const Json::Value& money : sub["money_list"]) payment.addSubPaymentValue(name, numberValue(money));
            }
        } else {
            for (const Json::Value& money : config["money_list"]) payment.addValue(numberValue(money));
        }
        m_payments.push_back(std::move(payment));
    }
    if (m_payments.empty()) return MessageDespatch(kRequestFailed, "获取信息失败");
    m_map.clear();
    m_clickMap.clear();
    for (size_t i = 0; i < m_payments.size(); ++i) {
        m_map[std::to_string(i)] = m_payments[i].resId();
        m_clickMap[std::to_string(i)] = m_payments[i].clickResId();
    }
    MessageDespatch(kConfigLoaded, "");
}

void PayViewController::loadPayWay() {
    m_payStyleView->updateWithMap(m_map, m_clickMap, m_landscape);
    updatePosition();
    resetRechargeBg(0);
    if (m_curPayment && m_curPayment->freeInput() && !m_flag) {
        m_payInfoView->enableEdit();
    } else {
        m_payInfoView->disableEdit();
    }
}

Payment* PayViewController::paymentAt(long row) {
    return row >= 0 && size_t(row) < m_payments.size() ? &m_payments[size_t(row)] : nullptr;
}

void PayViewController::itemSelectedAtIndex(long row) {
    Payment* payment = paymentAt(row);
    if (!payment) return;
    if (payment->freeInput() && !m_flag) {
        m_payInfoView->enableEdit();
    } else {
        m_payInfoView->disableEdit();
    }
    m_payInfoView->clearInfo();
    resetRechargeBg(row);
}

void PayViewController::resetRechargeBg(long row) {
    m_curPayment = paymentAt(row);
    if (!m_curPayment) return;
    if (m_curPayment->hasSubpayment()) {
        m_cardArray = indexed(m_curPayment->getSubPayments().value_or(std::vector<std::string>()));
        m_cardTypeView->updateViewWithData(m_cardArray);
    } else {
        m_orderType = m_curPayment->name();
        std::vector<std::string> amounts;
        for (long value : m_curPayment->getValues().value_or(std::vector<long>()))
            amounts.push_back(std::to_string(value));
        showAmounts(amounts, true);
    }
    updatePosition();
}

void PayViewController::showAmounts(const std::vector<std::string>& amounts, bool intoRow) {
    m_valueArray = indexed(amounts);
    if (intoRow) m_payInfoView->setText(amounts.empty() ? std::string() : amounts.front());
    m_payValueView->updateWithMap(m_valueArray);
}

void PayViewController::cardItemSelectedAtIndex(long row) {
    if (!m_curPayment) return;
    auto display = m_cardArray.find(std::to_string(row));
    const std::optional<std::string> name =
        display == m_cardArray.end() ? std::nullopt : m_curPayment->getSubpaymentName(display->second);
    m_curSubPayment = m_orderType = name.value_or(std::string());
    showAmounts(m_curPayment->getSubPaymentValues(m_orderType).value_or(std::vector<std::string>()), false);
    updatePosition();
}

void PayViewController::payValueItemSelectedAtIndex(long row) {
    auto found = m_valueArray.find(std::to_string(row));
    m_payInfoView->setText(found == m_valueArray.end() ? std::string() : found->second);
}

void PayViewController::requestSupportInfo(int attempt) {
    std::weak_ptr<bool> alive = life();
    TulmCommonApi::sharedInstance()->getSupport(
        TulmSdkImp::sharedInstance()->appId(),
        [this, alive](const std::string& text, const TulmRPC::Headers&) {
            if (alive.expired()) return;
            const TulmReply reply(text);
            if (!reply.isOk()) return;
            const Json::Value& phone = reply.object()["support"]["phone"];
            m_phoneNumber = phone.isString() ? phone.asString() : std::string();
            m_phoneLabel->setText(m_phoneNumber);
        },
        [this, alive, attempt](const std::string&) {
            if (!alive.expired() && attempt < 2) requestSupportInfo(attempt + 1);
        });
}

void PayViewController::pay() {
    if (!m_curPayment) return;
    const std::string refused =
        justiceInfo(m_payInfoView->getText(), m_curPayment->card(), m_cardNumField->text(), m_cardPwdField->text());
    if (!refused.empty()) return showMsg(refused);
    m_amout = integerValue(m_payInfoView->getText());
    m_cardNum = m_cardNumField->text();
    m_cardPwd = m_cardPwdField->text();
    switch (m_curPayment->method()) {
        case Payment::kAlipay:
            toAlipayQuick();
            dismissController();
            break;
        case Payment::kMo9:
            toMo9Pay();
            break;
        case Payment::kUnionPay:
            toUnionPay();
            break;
        case Payment::kPrepaidCard:
            toLakaPay();
            break;
        case Payment::kSms:
            toSMSPay();
            break;
        default:
            break;
    }
}

void PayViewController::createOrderWithExtra(const std::string& extra, OrderBlock callBack) {
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    Input fields{{"access_token", m_accessToken},
                 {"user_id", m_userId},
                 {"product_name", m_productName},
                 {"product_id", m_productId},
                 {"account", std::to_string(m_account)},
                 {"app_order_id", m_appOrderId},
                 {"app_name", m_appName},
                 {"client_id", sdk->appKey()},
                 {"gateway", std::to_string(m_gateway)},
                 {"channel", sdk->channel()},
                 {"order_type", m_orderType},
                 {"extra", extra},
                 {"extend", m_extend}};
    fields["sign"] = md5HexDigest(orderSignText(sdk->appPrivateKey(), fields));
    std::weak_ptr<bool> alive = life();
    TulmCommonApi::sharedInstance()->createOrder(
        fields,
        [this, alive, callBack](const std::string& reply, const TulmRPC::Headers&) {
            if (!alive.expired()) onOrderReply(reply, callBack);
        },
        [this, alive](const std::string&) {
            if (!alive.expired()) MessageDespatch(kOrderRefused, kUnstable);
        });
    m_requesting = true;
    processShow("创建订单中");
}

// An order counts only when the platform signed its id with the application's key: a reply that
// is not JSON, or carries no good signature, is a refusal.
void PayViewController::onOrderReply(const std::string& text, const OrderBlock& callBack) {
    m_requesting = false;
    const TulmReply reply(text);
    if (reply.kind() == TulmReply::Kind::Error)
        return MessageDespatch(kOrderRefused,
                               reply.errorKey() == "duplicate_order" ? "订单重复，请重新下单" : kUnstable);
    const std::string orderId = reply.member("order_id");
    const std::string expected = md5HexDigest(TulmSdkImp::sharedInstance()->appPrivateKey() + "order_id" + orderId);
    if (!reply.isOk() || orderId.empty() || reply.member("sign") != expected)
        return MessageDespatch(kOrderRefused, kUnstable);
    m_orderId = orderId;
    if (callBack) callBack(orderId);
}

void PayViewController::MessageDespatch(int type, const std::string& message) {
    switch (type) {
        case kConfigLoaded:
            loadPayWay();
            break;
        case kOrderRefused:
            showMsg(message);
            break;
        case kRequestFailed:
        case kMo9Failed:
        case kOtherFailed:
        case kUnionPayFailed:
            showMsg(message);
            showResult(message, tulm::kPayRequestFailed);
            break;
        case kCardOutcome:
            lakaPayEnd(message);
            break;
        case kSmsOutcome:
            smsPayStep2(message);
            break;
        default:
            break;
    }
}

void PayViewController::showResult(const std::string&, int statucCode) {
    m_statusCode = statucCode;
    callBack(statucCode);
}

void PayViewController::callBack(int code) {
    const TulmSuccessBlock success = m_success;
    const TulmFailedBlock failed = m_failed;
    if (code == tulm::kPaid) {
        if (success) success(std::string("0"));
    } else if (failed) {
        failed(code);
    }
    TulmSdkImp::sharedInstance()->showFloat();
    dismissController();
}

void PayViewController::back() { callBack(tulm::kPayCancelled); }

void PayViewController::showMsg(const std::string& text) {
    if (UIProgressHUD* hud = TulmMessageFlash::flash(view(), text)) view()->bringSubviewToFront(hud);
}

void PayViewController::processShow(const std::string& text) {
    if (m_process) TulmMessageFlash::remove(view(), m_process);
    m_process = TulmMessageFlash::waiting(view(), text);
    m_watch = TulmRequestWatch::start([this] { return m_requesting; }, kWatchPeriod, kWatchChecks,
                                      [this](bool stalled) {
                                          if (stalled) TulmMessageFlash::flash(view(), "网络不太好，请重试！！！");
                                          TulmMessageFlash::remove(view(), m_process);
                                          m_process = nullptr;
                                      });
}

// The keyboard goes with the page.
void PayViewController::dismissController() {
    for (UITextField* field : {m_cardNumField, m_cardPwdField, m_payInfoView->field()})
        if (field->isEditing()) field->resignFirstResponder();
    dismissViewControllerAnimated(true);
}

// A keyboard that rises over the screen would cover the card fields: the page then lifts them to
// its top while they are edited. A desk's keyboard covers nothing, and the page stays where the
// player sees it.
bool PayViewController::textFieldShouldBeginEditing(UITextField*) {
    if (UIKeyboard::shared().height() > 0)
        m_scrollView->setContentOffset(CGPointMake(0, m_cardContainer->frame().origin.y), true);
    return true;
}

bool PayViewController::textFieldShouldReturn(UITextField* textField) {
    textField->resignFirstResponder();
    if (UIKeyboard::shared().height() > 0) m_scrollView->setContentOffset(CGPointMake(0, 0), true);
    return true;
}

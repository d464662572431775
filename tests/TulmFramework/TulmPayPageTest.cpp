#include "Mo9PayView.h"
#include "PayInfoView.h"
#include "PayViewController.h"
#include "Payment/PaymentSheet.h"
#include "Payment/SMSSender.h"
#include "Payment/UPPayPlugin.h"
#include "testsupport/AlipayTestKey.h"
#include "TulmSdk.h"
#include "TulmViewTestSupport.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UIDrawing.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIScrollView.h"
#include "WebView/UIWebView.h"
#include "brel.pb.h"

#include <atomic>

namespace tulmtest {
namespace {

const char* const kUnstable = "网络不稳定，请稍后重试";
enum MethodRow { kAlipayRow, kUnionPayRow, kMo9Row, kCardRow, kSmsRow };

// The pay page over the host, against the demo world's platform and its payment services, with
// the merchant's Alipay key provisioned; the game server's role is where a credit shows.
class PayPageTest : public SdkViewTest {
protected:
    void SetUp() override {
        SdkViewTest::SetUp();
        UIDevice::currentDevice().setOrientation(UIDeviceOrientationPortrait);
        m_key = testsupport::AlipayTestKey::generate();
        SecKeychain::standard().setString(TulmSdkImp::kKeychainService, TulmSdkImp::kAlipayKeyAccount,
                                          m_key.privateKeyBase64);
        devserver::PlatformApp app = m_server.platform().app();
        app.alipayPublicKey = m_key.publicKeyPem;
        m_server.platform().setApp(app);
        UPPayPlugin::setServiceURL(m_server.platformBaseUrl() + "unionpay/settle");
        SMSSender::setGatewayURL(m_server.platformBaseUrl() + "sms/gateway");
        TulmSdkImp::sharedInstance()->setUsername(std::string(kUser));
        // The platform user plays the game, as its login to the game gives it an account there.
        devserver::WorldAccount player;
        player.uuid = kPlayerUuid;
        m_server.world().addAccount(player);
    }
    void TearDown() override {
        if (PaymentSheet* sheet = PaymentSheet::current()) sheet->window()->setHidden(true);
        if (UIViewController* shown = m_root.presentedViewController()) shown->dismissViewControllerAnimated(false);
        SdkViewTest::TearDown();
    }

    PayViewController* page() const { return TulmSdkImp::sharedInstance()->payViewController(); }

    // The game's order for the amount, with a fresh order id unless one is given.
    void openPay(const std::string& amount, const std::string& appOrderId = std::string()) {
        m_outcome = Outcome();
        const std::map<std::string, std::string> params{
            {"access_token", m_token},
            {"product_name", "100_1_200001"},
            {"product_id", "1"},
            {"account", amount},
            {"app_name", "Demo Heroes(IOS)"},
            {"user_id", "200001"},
            {"app_order_id", appOrderId.empty() ? "brelpp100" + std::to_string(++m_orders) : appOrderId},
            {"gateway", "1"},
            {"extend_info", "100_1_200001"}};
        TulmSdk::pay(&m_root, false, params, m_outcome.onSuccess(), m_outcome.onFailed());
        ASSERT_TRUE(runUntil([this] { return page() && !page()->payments().empty(); })) << "the methods load";
        // The waiting indicator goes at its next check.
        runFor(1.1);
    }
    void chooseMethod(long row) {
        static_cast<UIScrollView*>(page()->payStyleView()->superview())->setContentOffset(CGPointMake(0, 0));
        ASSERT_TRUE(m_views.tap(page()->payStyleView()->collectionView()->visibleCells().at(size_t(row))))
            << m_views.lastError();
    }
    // Scrolls the button into sight, as the player would, and presses it.
    void pressPay() {
        if (UIKeyboard::shared().isShown()) m_views.pressReturn();
        UIView* button = m_views.find("立即充值");
        ASSERT_TRUE(button);
        auto* scroll = static_cast<UIScrollView*>(button->superview());
        scroll->setContentOffset(CGPointMake(0, std::max<CGFloat>(0, button->frame().origin.y - 200)));
        ASSERT_TRUE(tap("立即充值"));
    }
    PaymentSheet* awaitSheet(const std::string& service) {
        runUntil([&] { return PaymentSheet::current() && !PaymentSheet::current()->window()->isHidden(); });
        PaymentSheet* sheet = PaymentSheet::current();
        EXPECT_TRUE(sheet && sheet->service() == service) << service;
        return sheet;
    }
    bool awaitOutcome() {
        return runUntil([this] { return m_outcome.done(); }, 30);
    }
    // The paying platform user's role in the game, to which its payments are credited.
    out_base::Role role() {
        out_base::Role role;
        m_server.world().actAs(kPlayerUuid, [&] { role = m_server.world().state<brel::S2C_GetRole>().role(); });
        return role;
    }
    static constexpr const char* kPlayerUuid = "200001";
    std::optional<devserver::PlatformOrder> createdOrder() {
        std::optional<devserver::PlatformOrder> last;
        for (int id = 900001; id < 900100; ++id)
            if (auto order = m_server.platform().order(std::to_string(id))) last = order;
        return last;
    }

    testsupport::AlipayTestKey m_key;
    Outcome m_outcome;
    int m_orders = 0;
};

TEST_F(PayPageTest, ThePageOffersThePlatformsMethodsWithTheFirstOneAndItsFirstAmountChosen) {
    openPay("6");
    const std::vector<Payment>& payments = page()->payments();
    ASSERT_EQ(payments.size(), 5u);
    EXPECT_EQ(payments[kCardRow].getSubPayments(), (std::vector<std::string>{"移动充值卡", "电信充值卡"}));
    EXPECT_EQ(page()->orderType(), "alipay_quick");
    EXPECT_EQ(page()->payInfoView()->getText(), "6");
    EXPECT_FALSE(page()->payInfoView()->field()->isEnabled()) << "the game fixed the amount";
    EXPECT_TRUE(page()->cardView()->isHidden());
    EXPECT_TRUE(page()->cardContainer()->isHidden());
    EXPECT_TRUE(runUntil([this] { return page()->phoneNumber() == devserver::PlatformService::kSupportPhone; }));
    EXPECT_TRUE(shows(devserver::PlatformService::kSupportPhone));
    EXPECT_TRUE(shows(kUser));
    EXPECT_TRUE(shows("6元"));
    EXPECT_EQ(lastReceived("pay/config")["account"], "6");
    saveScreenshot("pay_page");
}

// The help's lines are broken within the page: each stands inside the screen and holds its text.
TEST_F(PayPageTest, TheHelpsLinesStandInsideThePage) {
    openPay("6");
    for (const char* line : {"1、银联卡充值支持大部分信用卡和部分借记卡。",
                             "2、充值卡充值于游戏点卡充值请选择正确的面额，并仔细核对卡号和密码。"}) {
        SCOPED_TRACE(line);
        auto* label = dynamic_cast<UILabel*>(m_views.find(line));
        ASSERT_NE(label, nullptr);
        const CGRect frame = testsupport::NativeViews::frameOnScreen(label);
        EXPECT_LE(frame.origin.x + frame.size.width, UIScreen::mainScreen()->bounds().size.width - 8);
        EXPECT_LE(UIMeasureText(line, *label->font(), frame.size.width).height, frame.size.height);
    }
}

TEST_F(PayPageTest, TheCardMethodShowsItsCardTypesWhoseAmountsFollowTheChosenType) {
    openPay("0");
    EXPECT_TRUE(page()->payInfoView()->field()->isEnabled()) << "alipay takes a typed amount";
    chooseMethod(kCardRow);
    EXPECT_FALSE(page()->cardView()->isHidden());
    EXPECT_FALSE(page()->cardContainer()->isHidden());
    EXPECT_EQ(page()->orderType(), "SZX");
    EXPECT_EQ(page()->payInfoView()->getText(), "6");
    EXPECT_FALSE(page()->payInfoView()->field()->isEnabled()) << "no typed amount for cards";
    ASSERT_TRUE(tap("电信充值卡"));
    EXPECT_EQ(page()->orderType(), "TELECOM");
    EXPECT_EQ(page()->payInfoView()->getText(), "30");
    EXPECT_FALSE(shows("6元"));
    saveScreenshot("pay_page_card");
    chooseMethod(kAlipayRow);
    EXPECT_TRUE(page()->cardView()->isHidden());
    EXPECT_EQ(page()->orderType(), "alipay_quick");
}

TEST_F(PayPageTest, RefusedEntriesSayWhyAndCreateNoOrder) {
    openPay("0");
    page()->payInfoView()->setText("05");
    pressPay();
    EXPECT_TRUE(shows("选择或输入金额有误"));
    runFor(1.1);
    EXPECT_FALSE(shows("选择或输入金额有误")) << "the message goes after a second";
    chooseMethod(kCardRow);
    pressPay();
    EXPECT_TRUE(shows("输入卡号有误"));
    runFor(1.5);
    EXPECT_EQ(sent("pay/create_order_new"), 0u);
    EXPECT_FALSE(m_outcome.done());
}

TEST_F(PayPageTest, AlipayPaysThroughItsCashierAndTheNotifiedOrderIsCredited) {
    openPay("6");
    const uint32_t gold = role().purchased_gold(), given = role().presented_gold();
    pressPay();
    EXPECT_FALSE(m_root.presentedViewController()) << "the page leaves while Alipay runs";
    PaymentSheet* sheet = awaitSheet("支付宝");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(shows("金额：6.00元"));
    saveScreenshot("pay_alipay");
    EXPECT_EQ(lastReceived("pay/create_order_new")["extra"], "alipay_quick");
    ASSERT_TRUE(tap("确认付款"));
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(m_outcome.success, std::optional<std::string>("0"));
    const auto order = createdOrder();
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->paid);
    EXPECT_EQ(role().purchased_gold(), gold + 60);
    EXPECT_EQ(role().presented_gold(), given + 6);
    EXPECT_EQ(role().recharge_count(), 1u);
}

TEST_F(PayPageTest, AnAlipayNotificationWhoseOrderIsNotTheMerchantsPaysNothing) {
    openPay("6");
    pressPay();
    ASSERT_TRUE(awaitSheet("支付宝"));
    const auto order = createdOrder();
    ASSERT_TRUE(order);
    // Someone else's key signs the same order.
    SecKeychain::standard().setString(TulmSdkImp::kKeychainService, TulmSdkImp::kAlipayKeyAccount,
                                      testsupport::AlipayTestKey::generate().privateKeyBase64);
    const std::string forged = page()->getNewOrderInfoWith("100_1_200001", "100_1_200001", 6);
    const std::string signature = page()->doRsa(forged);
    bool answered = false;
    HTTPRequest request;
    request.url = m_server.platformBaseUrl() + "pay/notify_alipay";
    request.fields = {{"out_trade_no", order->orderId},
                      {"total_fee", "6.00"},
                      {"trade_status", "TRADE_SUCCESS"},
                      {"order_info", forged + "&sign=\"" + signature + "\"&sign_type=\"RSA\""}};
    std::string reply;
    request.completion = [&](const std::string& body, const HTTPRequest::Headers&) {
        reply = body;
        answered = true;
    };
    HTTPRequestService::shared().start(std::move(request));
    ASSERT_TRUE(runUntil([&] { return answered; }));
    EXPECT_EQ(reply, "fail");
    EXPECT_FALSE(m_server.platform().order(order->orderId)->paid);
    ASSERT_TRUE(tap("取消"));
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(m_outcome.failed, tulm::kPayFailed);
    EXPECT_EQ(role().recharge_count(), 0u);
}

TEST_F(PayPageTest, UnionPayPaysThroughItsPlugInAndACancelIsReportedAsSuch) {
    const struct {
        const char* choice;
        std::optional<int> failed;
        uint32_t recharges;
    } cases[] = {{"取消支付", tulm::kPayCancelled, 0}, {"确认支付", std::nullopt, 1}};
    for (const auto& c : cases) {
        openPay("30");
        chooseMethod(kUnionPayRow);
        ASSERT_TRUE(tap("30元"));
        pressPay();
        ASSERT_TRUE(awaitSheet("银联支付")) << c.choice;
        EXPECT_FALSE(m_root.presentedViewController()) << "the page leaves once the plug-in runs";
        if (c.recharges) saveScreenshot("pay_unionpay");
        ASSERT_TRUE(tap(c.choice));
        ASSERT_TRUE(awaitOutcome()) << c.choice;
        EXPECT_EQ(m_outcome.failed, c.failed) << c.choice;
        EXPECT_EQ(role().recharge_count(), c.recharges) << c.choice;
        EXPECT_EQ(lastReceived("pay/unionpay")["amout"], "30");
    }
}

TEST_F(PayPageTest, Mo9IsPaidOnItsPageAndConfirmedWithTheDoneButton) {
    openPay("6");
    chooseMethod(kMo9Row);
    pressPay();
    ASSERT_TRUE(runUntil([this] { return page()->mo9View() != nullptr; }));
    const std::string url = page()->mo9View()->myWebView()->currentURL();
    EXPECT_NE(url.find("mo9/page?order_id="), std::string::npos) << url;
    EXPECT_TRUE(m_root.presentedViewController());
    saveScreenshot("pay_mo9");
    // Not paid yet: three checks say so, then the page gives up.
    ASSERT_TRUE(tap("支付成功"));
    ASSERT_TRUE(runUntil([this] { return shows("支付失败"); }));
    EXPECT_EQ(sent("pay/order_check"), 3u);
    EXPECT_FALSE(m_outcome.done());
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(m_outcome.failed, tulm::kPayFailed);

    openPay("6");
    chooseMethod(kMo9Row);
    pressPay();
    ASSERT_TRUE(runUntil([this] { return page()->mo9View() && m_views.find("确认付款"); }));
    ASSERT_TRUE(tap("确认付款"));  // the pay link of the Mo9 page in the web view
    ASSERT_TRUE(runUntil([this] { return !page()->mo9View()->myWebView()->isLoading(); }));
    EXPECT_EQ(page()->mo9View()->myWebView()->shownLines().back(), "付款成功，请回到游戏点击“支付成功”");
    ASSERT_TRUE(tap("支付成功"));
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(m_outcome.success, std::optional<std::string>("0"));
    EXPECT_EQ(sent("pay/order_check"), 4u);
    EXPECT_EQ(role().recharge_count(), 1u);
    EXPECT_FALSE(page()->mo9View());
}

TEST_F(PayPageTest, APrepaidCardPaysOnceAndItsSecretsStayOutOfTheOrder) {
    const struct {
        const char* password;
        std::optional<int> failed;
        uint32_t recharges;
    } cases[] = {
        {"card-pass-1", std::nullopt, 1}, {"card-pass-1", tulm::kPayFailed, 1}, {"short", tulm::kPayFailed, 1}};
    int card = 0;
    for (const auto& c : cases) {
        openPay("6");
        chooseMethod(kCardRow);
        const std::string number = std::string("8800") + (std::string(c.password) == "short" ? "2" : "1");
        ASSERT_TRUE(typeInto(page()->cardNumField(), number));
        ASSERT_TRUE(typeInto(page()->cardPwdField(), c.password));
        if (card++ == 0) saveScreenshot("pay_card");
        pressPay();
        ASSERT_TRUE(awaitOutcome()) << c.password;
        EXPECT_EQ(m_outcome.failed, c.failed) << c.password;
        EXPECT_EQ(role().recharge_count(), c.recharges);
        const std::string extra = lastReceived("pay/create_order_new")["extra"];
        EXPECT_EQ(extra, "card:[SZX]");
        EXPECT_EQ(lastReceived("pay/laka")["card_id"], number);
        EXPECT_EQ(page()->cardPwdField()->text(), "") << "the password is not kept";
    }
}

TEST_F(PayPageTest, SmsPaysByTheTextedCommandAndIsConfirmedByTheChecks) {
    openPay("6");
    chooseMethod(kSmsRow);
    pressPay();
    ASSERT_TRUE(awaitSheet("短信"));
    const auto order = createdOrder();
    ASSERT_TRUE(order);
    EXPECT_TRUE(shows("内容：DC1*TL" + order->orderId));
    EXPECT_TRUE(shows(std::string("收件人：") + devserver::PlatformService::kSmsNumber));
    saveScreenshot("pay_sms");
    ASSERT_TRUE(tap("发送"));
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(m_outcome.success, std::optional<std::string>("0"));
    EXPECT_EQ(role().recharge_count(), 1u);
    EXPECT_GE(sent("pay/sms_um_check"), 1u);
}

TEST_F(PayPageTest, TheBackButtonCancelsAndARepeatedGameOrderIsRefused) {
    openPay("6", "brelpp-same");
    chooseMethod(kMo9Row);
    pressPay();
    ASSERT_TRUE(runUntil([this] { return page()->mo9View() != nullptr; }));
    ASSERT_TRUE(tap("取消付款"));
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(m_outcome.failed, tulm::kPayCancelled);

    openPay("6", "brelpp-same");
    chooseMethod(kMo9Row);
    pressPay();
    ASSERT_TRUE(runUntil([this] { return shows("订单重复，请重新下单"); }));
    EXPECT_FALSE(page()->mo9View());
    ASSERT_TRUE(tap("返回"));
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(m_outcome.failed, tulm::kPayCancelled);
    EXPECT_FALSE(m_root.presentedViewController());
}

// The methods come from the platform; then an order is answered without the platform's signature
// (or a wrong one), or not in JSON.
TEST_F(PayPageTest, AnOrderReplyThatIsNotSignedOrNotJsonIsARefusal) {
    for (const char* reply : {"{\"order_id\":\"900001\"}", "{\"order_id\":\"900001\",\"sign\":\"00\"}", "<html>"}) {
        devserver::HttpServer fake;
        ASSERT_TRUE(fake.start());
        const std::string real = m_server.platformBaseUrl();
        fake.handle("/fake/pay/create_order_new", [reply](const devserver::HttpServer::Query&) {
            devserver::HttpRoute route;
            route.body = reply;
            return route;
        });
        openPay("6");
        TulmCommonApi::sharedInstance()->setBaseUrl(fake.url("/fake/"));
        chooseMethod(kMo9Row);
        pressPay();
        EXPECT_TRUE(runUntil([this] { return shows(kUnstable); })) << reply;
        runFor(2);
        EXPECT_FALSE(page()->mo9View()) << reply;
        EXPECT_FALSE(m_outcome.done()) << reply;
        ASSERT_TRUE(tap("返回"));
        TulmCommonApi::sharedInstance()->setBaseUrl(real);
        fake.stop();
    }
}

}  // namespace
}  // namespace tulmtest

namespace tulmtest {
namespace {

// A platform whose card and SMS checks never give a final answer: the checks stop at eleven
// questions, silently for a card, with the time-out for SMS.
TEST_F(PayPageTest, ChecksWithoutAFinalAnswerStopAtElevenQuestions) {
    devserver::HttpServer undecided;
    ASSERT_TRUE(undecided.start());
    const std::string key = m_server.platform().app().privateKey;
    std::atomic<int> orders{0};
    auto answer = [](const std::string& body) {
        return [body](const devserver::HttpServer::Query&) {
            devserver::HttpRoute route;
            route.body = body;
            return route;
        };
    };
    undecided.handle("/slow/pay/create_order_new", [key, &orders](const devserver::HttpServer::Query&) {
        const std::string id = std::to_string(700 + ++orders);
        devserver::HttpRoute route;
        route.body =
            "{\"order_id\":\"" + id + "\",\"sign\":\"" + devserver::PlatformService::md5(key + "order_id" + id) + "\"}";
        return route;
    });
    undecided.handle("/slow/pay/laka", answer("{\"accepted\":\"1\"}"));
    undecided.handle("/slow/pay/laka_check", answer("{}"));
    undecided.handle("/slow/pay/sms_um_info", answer("{\"phone\":\"10668888\",\"prefix\":\"TL\"}"));
    undecided.handle("/slow/pay/sms_um_check", answer("not json"));
    const std::string real = m_server.platformBaseUrl();

    openPay("6");
    TulmCommonApi::sharedInstance()->setBaseUrl(undecided.url("/slow/"));
    chooseMethod(kCardRow);
    ASSERT_TRUE(typeInto(page()->cardNumField(), "88001"));
    ASSERT_TRUE(typeInto(page()->cardPwdField(), "card-pass-1"));
    pressPay();
    runFor(20);
    EXPECT_EQ(undecided.hits("/slow/pay/laka_check"), 11);
    EXPECT_FALSE(m_outcome.done()) << "the card check ends without a result";
    EXPECT_TRUE(page()->requesting());
    ASSERT_TRUE(tap("返回"));
    EXPECT_EQ(m_outcome.failed, tulm::kPayCancelled);

    TulmCommonApi::sharedInstance()->setBaseUrl(real);
    openPay("6");
    TulmCommonApi::sharedInstance()->setBaseUrl(undecided.url("/slow/"));
    chooseMethod(kSmsRow);
    pressPay();
    ASSERT_TRUE(awaitSheet("短信"));
    ASSERT_TRUE(tap("发送"));
    ASSERT_TRUE(awaitOutcome());
    EXPECT_EQ(m_outcome.failed, tulm::kSmsTimedOut);
    EXPECT_EQ(undecided.hits("/slow/pay/sms_um_check"), 11);
    TulmCommonApi::sharedInstance()->setBaseUrl(real);
    undecided.stop();
}

}  // namespace
}  // namespace tulmtest

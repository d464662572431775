#include "PayStyleView.h"
#include "PayValueView.h"
#include "PayViewController.h"
#include "Payment.h"
#include "Payment/AlipaySDK.h"
#include "Security/SecKeychain.h"
#include "TulmCommonApi.h"
#include "testsupport/AlipayTestKey.h"
#include "TulmSdkImp.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UILabel.h"
#include "testsupport/TempDirectory.h"

#include "Foundation/NSPathUtilities.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

namespace tulmtest {
namespace {

TEST(PaymentTest, SubOptionsAreFoundByNameAndByDisplayText) {
    Payment card("gamecard", "n.png", "c.png", Payment::kPrepaidCard, false, true);
    EXPECT_FALSE(card.hasSubpayment());
    EXPECT_FALSE(card.getSubPayments());
    EXPECT_FALSE(card.getSubpaymentName("A"));
    card.addSubPayment("a", "A");
    card.addSubPayment("b", "B");
    card.addSubPaymentValue("b", 30);
    card.addSubPaymentValue("missing", 50);
    EXPECT_TRUE(card.hasSubpayment());
    EXPECT_EQ(card.getSubPayments(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(card.getSubPaymentValues("b"), (std::vector<std::string>{"30"}));
    EXPECT_FALSE(card.getSubPaymentValues("a")) << "a sub-option without amounts has none, not an empty list";
    EXPECT_FALSE(card.getSubPaymentValues("c"));
    EXPECT_EQ(card.getSubpaymentName("B"), std::string("b"));
    EXPECT_FALSE(card.getSubpaymentName("C"));

    Payment alipay("alipay", "n.png", "c.png", Payment::kAlipay, true, false);
    EXPECT_FALSE(alipay.getValues());
    alipay.addValue(6);
    alipay.addValue(30);
    EXPECT_EQ(alipay.getValues(), (std::vector<long>{6, 30}));
}

PayGridView::Data items(int count) {
    PayGridView::Data data;
    for (int i = 0; i < count; ++i) data[std::to_string(i)] = std::to_string(i + 1);
    return data;
}

struct Rows : PayStyleProtocol, PayValueProtocol {
    std::vector<long> reported;
    void itemSelectedAtIndex(long row) override { reported.push_back(row); }
    void payValueItemSelectedAtIndex(long row) override { reported.push_back(row); }
};

TEST(PayGridTest, TheMethodGridHasThreeToARowUprightAndFiveLyingAndReportsRowZero) {
    const struct {
        int methods;
        bool landscape;
        long rows;
    } cases[] = {{7, false, 3}, {7, true, 2}, {3, false, 1}, {0, false, 0}};
    for (const auto& c : cases) {
        PayStyleView grid(CGRectMake(0, 0, 320, 38));
        Rows delegate;
        grid.setDelegate(&delegate);
        grid.updateWithMap(items(c.methods), items(c.methods), c.landscape);
        const CGRect title = grid.titleLabel()->frame();
        EXPECT_EQ(grid.collectionView()->frame().size.height, c.rows ? c.rows * 66 - 8 : 0) << c.methods;
        EXPECT_EQ(grid.frame().size.height, title.origin.y + title.size.height + c.rows * 66) << c.methods;
        EXPECT_EQ(grid.collectionView()->visibleCells().size(), size_t(c.methods));
        EXPECT_EQ(delegate.reported, std::vector<long>{0}) << "every update selects and reports row 0";
    }
}

TEST(PayGridTest, AmountsLieSixToARowUnlessTheDeviceStandsUpright) {
    UIDevice& device = UIDevice::currentDevice();
    device.beginGeneratingDeviceOrientationNotifications();
    const struct {
        UIDeviceOrientation orientation;
        long rows;
    } cases[] = {
        {UIDeviceOrientationFaceUp, 1}, {UIDeviceOrientationPortrait, 2}, {UIDeviceOrientationLandscapeLeft, 1}};
    for (const auto& c : cases) {
        device.setOrientation(c.orientation);
        PayValueView grid(CGRectMake(0, 0, 320, 79));
        grid.updateWithMap(items(6));
        const CGRect warning = grid.warningLabel()->frame();
        EXPECT_EQ(grid.frame().size.height, warning.origin.y + warning.size.height + c.rows * 33) << c.orientation;
    }
    device.setOrientation(UIDeviceOrientationPortrait);
    device.endGeneratingDeviceOrientationNotifications();
}

TEST(PayGridTest, ATappedAmountIsSelectedAndReported) {
    PayValueView grid(CGRectMake(0, 0, 320, 79));
    Rows delegate;
    grid.setDelegate(&delegate);
    grid.updateWithMap(items(3));
    grid.collectionView()->selectItemAtIndexPath(NSIndexPath{0, 2});
    EXPECT_EQ(grid.selectedPosition(), 2);
    EXPECT_EQ(delegate.reported, (std::vector<long>{0, 2}));
    auto* label = dynamic_cast<UILabel*>(grid.collectionView()->visibleCells()[2]->contentView()->subviews()[1]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "3元");
}

TEST(PayRulesTest, TheAmountAndTheCardFieldsAreCheckedInTurn) {
    using Text = std::optional<std::string>;
    const struct {
        Text amount;
        bool card;
        Text number, password;
        const char* refusal;
    } cases[] = {
        {std::nullopt, false, Text(), Text(), "选择或输入金额有误"},
        {Text(""), false, Text(), Text(), "选择或输入金额有误"},
        {Text("0"), false, Text(), Text(), "选择或输入金额有误"},
        {Text("05"), false, Text(), Text(), "选择或输入金额有误"},
        {Text("50"), false, Text(""), Text(""), ""},
        {Text("50"), true, Text(""), Text(""), "输入卡号有误"},
        {Text("50"), true, std::nullopt, Text("pw"), "输入卡号有误"},
        {Text("50"), true, Text("1234"), Text(""), "输入密码有误"},
        {Text("50"), true, Text("1234"), Text("pw"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PayViewController::justiceInfo(c.amount, c.card, c.number, c.password), c.refusal)
            << c.amount.value_or("(none)") << " card " << c.card;
}

PayViewController::Input orderFields(const std::string& extend) {
    return {{"access_token", "T"}, {"account", "6"},      {"app_name", "G"},   {"app_order_id", "O"},
            {"channel", "C"},      {"client_id", "K"},    {"extend", extend},  {"extra", "X"},
            {"gateway", "1"},      {"order_type", "ali"}, {"product_id", "1"}, {"product_name", "P"},
            {"user_id", "U"},      {"sign", "ignored"}};
}

TEST(PayRulesTest, TheOrderSignatureNamesTheExtendOnlyWhenItSaysSomething) {
    EXPECT_EQ(PayViewController::orderSignText("key", orderFields("")),
              "keyaccess_tokenTaccount6app_nameGapp_order_idOchannelCclient_idKextraXgateway1order_typealiproduct_id1"
              "product_namePuser_idU");
    EXPECT_EQ(
        PayViewController::orderSignText("key", orderFields("e")),
        "keyaccess_tokenTaccount6app_nameGapp_order_idOchannelCclient_idKextendeextraXgateway1order_typealiproduct_id1"
        "product_namePuser_idU");
    EXPECT_EQ(PayViewController::configSignText("key", 50, "K"), "keyaccount50client_idK");
}

TEST(PayRulesTest, AnAlipayResultIsPaidOnlyWithStatus9000) {
    const struct {
        std::string text;
        int code;
    } cases[] = {
        {AlipaySDK::resultText("9000"), tulm::kPaid},
        {"{\"memo\":{\"ResultStatus\":9000}}", tulm::kPaid},
        {AlipaySDK::resultText("4000"), tulm::kPayFailed},
        {AlipaySDK::resultText("6001"), tulm::kPayFailed},
        {"{\"memo\":\"9000\"}", tulm::kPayFailed},
        {"not json", tulm::kPayFailed},
        {"", tulm::kPayFailed},
    };
    for (const auto& c : cases) EXPECT_EQ(PayViewController::alipayResultCode(c.text), c.code) << c.text;
}

// An address the app is opened with carries a result only from the "safepay" host, in its
// escaped query.
TEST(PayRulesTest, AnOpenedAddressPaysOnlyWithASafepayResultOf9000) {
    const std::string paid = AlipaySDK::resultText("9000");
    std::string escaped;
    for (unsigned char c : paid) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        escaped += std::isalnum(c) ? std::string(1, char(c)) : std::string(hex);
    }
    const struct {
        std::optional<std::string> url;
        int code;
    } cases[] = {
        {"game://safepay/?" + escaped, tulm::kPaid},
        {"game://safepay?" + escaped, tulm::kPaid},
        {"game://safepay/?" + paid, tulm::kPaid},
        {"game://safepay/?" + AlipaySDK::resultText("6001"), tulm::kPayFailed},
        {"game://otherhost/?" + escaped, tulm::kPayFailed},
        {"game://safepay/", tulm::kPayFailed},
        {"safepay?" + escaped, tulm::kPayFailed},
        {std::nullopt, tulm::kPayFailed},
    };
    for (const auto& c : cases) EXPECT_EQ(PayViewController::handleOpenURL(c.url), c.code) << c.url.value_or("(none)");
    EXPECT_EQ(PayViewController::resultFromURL("game://safepay/?" + escaped), paid);
}

// The order string and its signature, with the signing key provisioned as an installation would.
class AlipayOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSSetHomeDirectory(m_dir.file("home"));
        m_key = testsupport::AlipayTestKey::generate();
        SecKeychain::standard().setString(TulmSdkImp::kKeychainService, TulmSdkImp::kAlipayKeyAccount,
                                          m_key.privateKeyBase64);
        TulmCommonApi::sharedInstance()->setBaseUrl("http://127.0.0.1:1/tulm/");
    }
    TempDirectory m_dir;
    testsupport::AlipayTestKey m_key;
    PayViewController m_page{false};
};

TEST_F(AlipayOrderTest, TheOrderStringQuotesItsFieldsInOrderWithTheFeeInYuanAndCents) {
    const std::string order = m_page.getNewOrderInfoWith("60 gold", "60 gold", 10);
    const std::vector<std::string> keys = {"partner",    "seller_id",  "out_trade_no", "subject",        "body",
                                           "total_fee",  "notify_url", "service",      "_input_charset", "payment_type",
                                           "return_url", "it_b_pay",   "show_url"};
    size_t at = 0;
    for (const std::string& key : keys) {
        const size_t found = order.find(key + "=\"", at);
        ASSERT_NE(found, std::string::npos) << key << " in " << order;
        EXPECT_TRUE(found == 0 || order[found - 1] == '&') << key;
        at = found + key.size();
    }
    const auto fields = AlipaySDK::orderFields(order);
    EXPECT_EQ(fields.at("total_fee"), "10.00");
    EXPECT_EQ(fields.at("subject"), "60 gold");
    EXPECT_EQ(fields.at("notify_url"), "http://127.0.0.1:1/tulm/pay/notify_alipay");
    EXPECT_EQ(fields.at("service"), "mobile.securitypay.pay");
    EXPECT_EQ(fields.at("it_b_pay"), "1d");
}

TEST_F(AlipayOrderTest, TheSignatureIsEscapedBase64ThatThePublicKeyVerifies) {
    const std::string order = m_page.getNewOrderInfoWith("60 gold", "60 gold", 6);
    const std::string signature = m_page.doRsa(order);
    ASSERT_FALSE(signature.empty());
    for (char c : signature) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '%') << signature;
    EXPECT_EQ(signature.rfind("%3D"), signature.size() - 3) << "128 bytes of signature end in one =";
    EXPECT_TRUE(m_key.verifies(order, signature));
    EXPECT_FALSE(m_key.verifies(order + "x", signature));

    SecKeychain::standard().remove(TulmSdkImp::kKeychainService, TulmSdkImp::kAlipayKeyAccount);
    EXPECT_EQ(m_page.doRsa(order), "") << "without a key there is no signature";
}

}  // namespace
}  // namespace tulmtest

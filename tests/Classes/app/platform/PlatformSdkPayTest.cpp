// The platform back-end's payment: the game's order goes to the SDK's pay page, and the payment
// service's answer comes back to the game as the platform's pay results.
#include "../AppSdkDelegate.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSRunLoop.h"
#include "IOSPlatformDravo.h"
#include "Md5HexDigest.h"
#include "PackageConfig.h"
#include "PayViewController.h"
#include "Payment/PaymentSheet.h"
#include "SDKController.h"
#include "SDKDravoController.h"
#include "SDKProtocolParam.h"
#include "Security/SecKeychain.h"
#include "TulmCommonApi.h"
#include "TulmReply.h"
#include "TulmSdkImp.h"
#include "UIKit/UIView.h"
#include "brel.pb.h"
#include "testsupport/AlipayTestKey.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

class PayResults : public SDKControllerDelegate {
public:
    void onLoginResult(SDKProtocolParam* param) override { uuid = param->getParam("uuid"); }
    void onLoginMessage(const std::string&, engine::CCObject*) override {}
    void onLogout() override {}
    void onPayFailed(engine::CCObject*) override { ++paid; }
    void onPayResult(const std::string&, engine::CCObject* object) override {
        auto* param = dynamic_cast<SDKProtocolParam*>(object);
        failures.push_back(param ? param->getParam("code") : std::string());
    }
    void onLoginRefresh(engine::CCObject*) override {}
    std::string uuid;
    int paid = 0;
    std::vector<std::string> failures;
};

TEST(SDKDravoControllerTest, ThePlatformOrderIdIsTheLettersThePlatformAndTheTime) {
    EXPECT_EQ(SDKDravoController::orderId(100, 1700000000), "brelpp1001700000000");
    EXPECT_EQ(SDKDravoController::orderId(7, 5), "brelpp75");
}

class PlatformSdkPayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        useDemoBundle();
        NSSetHomeDirectory(home.file("home"));
        devserver::PlatformApp app = world.server().platform().app();
        const testsupport::AlipayTestKey alipay = testsupport::AlipayTestKey::generate();
        app.alipayPublicKey = alipay.publicKeyPem;
        world.server().platform().setApp(app);
        SecKeychain keychain = SecKeychain::standard();
        keychain.setString(TulmSdkImp::kKeychainService, TulmSdkImp::kAlipayKeyAccount, alipay.privateKeyBase64);
        keychain.setString(TulmSdkImp::kKeychainService, TulmSdkImp::kPrivateKeyAccount, app.privateKey);
        keychain.setString(SDKDravoController::kSecretService, SDKDravoController::kSecretAccount,
                           app.oauthClientSecret);
        PackageConfig::getInstance()->setSettings(PackageConfig::settingsForBase(world.baseUrl()));
        SDKController::getInstance()->setDelegate(&results);
        window.makeKeyAndVisible();
        platform.setPlatformId(100);
        platform.initSdk();
        ASSERT_TRUE(runUntil([] { return TulmSdkImp::sharedInstance()->getImei().has_value(); }));
        std::string code;
        TulmCommonApi::sharedInstance()->login(
            "demo", md5HexDigest("demo-pass"),
            [&](const std::string& text, const TulmRPC::Headers&) { code = TulmReply(text).member("code"); }, nullptr);
        ASSERT_TRUE(runUntil([&] { return !code.empty(); }));
        platform.controller()->requestToken(code);
        ASSERT_TRUE(runUntil([&] { return !results.uuid.empty(); }));
    }
    void TearDown() override {
        giveSdkControllerBackToTheApp();
        world.stop();
    }
    static bool runUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 3000 && !condition(); ++i) NSRunLoop::mainRunLoop().runOnce();
        return condition();
    }
    void recharge(const char* amount) {
        SDKProtocolParam* order = SDKProtocolParam::create();
        order->setParam("amount", amount);
        order->setParam("server_id", "1");
        order->setParam("goods_name", "60 Gold");
        EXPECT_EQ(platform.pay(order), 0);
        PayViewController* page = TulmSdkImp::sharedInstance()->payViewController();
        ASSERT_TRUE(page);
        ASSERT_TRUE(runUntil([page] { return !page->payments().empty(); }));
        page->pay();
        ASSERT_TRUE(runUntil([] { return PaymentSheet::current() != nullptr; }));
    }
    // Answers the payment service's view and waits for the game to hear of it.
    void answer(const char* choice, size_t heard) {
        ASSERT_TRUE(PaymentSheet::current()->choose(choice));
        ASSERT_TRUE(runUntil([&] { return size_t(results.paid) + results.failures.size() == heard; }));
    }
    // The paying account's role: the demo account's, whom the platform's demo user plays.
    out_base::Role role() {
        out_base::Role role;
        world.world().actAs(testsupport::DevServerFixture::demoUuid(),
                            [&] { role = world.world().state<brel::S2C_GetRole>().role(); });
        return role;
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    PayResults results;
    UIWindow window{CGRectMake(0, 0, 320, 480)};
    IOSPlatformDravo platform;
};

TEST_F(PlatformSdkPayTest, TheGamesOrderIsPaidOnThePlatformAndCreditedByTheGameServer) {
    const uint32_t gold = role().purchased_gold();
    recharge("6");
    const auto created = world.server().platform().received("pay/create_order_new").back();
    const std::string uuid = testsupport::DevServerFixture::demoUuid();
    EXPECT_EQ(created.at("product_name"), "60 Gold");
    EXPECT_EQ(created.at("extend"), "100_1_" + uuid);
    EXPECT_EQ(created.at("account"), "6");
    EXPECT_EQ(created.at("gateway"), "1");
    EXPECT_EQ(created.at("app_name"), "Demo Heroes(IOS)");
    EXPECT_EQ(created.at("app_order_id").rfind("brelpp100", 0), 0u);
    EXPECT_EQ(created.at("access_token"), platform.controller()->accessToken());
    answer("确认付款", 1);
    EXPECT_EQ(results.paid, 1);
    EXPECT_EQ(role().purchased_gold(), gold + 60);
    EXPECT_EQ(role().recharge_count(), 1u);

    // A second payment that the player leaves at the pay page: no failure, nothing credited.
    SDKProtocolParam* order = SDKProtocolParam::create();
    order->setParam("amount", "6");
    order->setParam("server_id", "1");
    EXPECT_EQ(platform.pay(order), 0);
    PayViewController* page = TulmSdkImp::sharedInstance()->payViewController();
    ASSERT_TRUE(runUntil([page] { return !page->payments().empty() && !page->requesting(); }));
    page->back();
    EXPECT_FALSE(runUntil([&] { return !results.failures.empty(); })) << "backing out is no failure";
    EXPECT_EQ(results.paid, 1);

    // A third one that the payment service refuses: reported as failed, nothing credited.
    recharge("6");
    answer("付款失败", 2);
    EXPECT_EQ(results.failures, std::vector<std::string>{"-1008"});
    EXPECT_EQ(role().recharge_count(), 1u) << "only a paid order is credited";
}

}  // namespace

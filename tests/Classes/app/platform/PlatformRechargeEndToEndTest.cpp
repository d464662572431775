// A recharge as the player makes it in a build with the platform SDK: from the home page through
// the shop to the recharge dialog, an offer's button opens the SDK's pay page, the player pays
// through each payment service's own view, and the game server credits the gold it was paid for.
#include <gtest/gtest.h>

#include "DataManager.h"
#include "IOSPlatformDravo.h"
#include "IOSPlatformManager.h"
#include "MainMenu.h"
#include "Network/HTTPRequestService.h"
#include "PayStyleView.h"
#include "PayViewController.h"
#include "Payment/PaymentSheet.h"
#include "RechargeDialog.h"
#include "SDKDravoController.h"
#include "ShopPage.h"
#include "Security/SecKeychain.h"
#include "TulmSdkImp.h"
#include "UIKit/UIScrollView.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIWebView.h"
#include "Mo9PayView.h"
#include "brel.pb.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/AlipayTestKey.h"
#include "testsupport/HomePageTest.h"

#include <string>

namespace {

using namespace engine;

const int kShopButtonTag = 6;
const char* const kPaid = "Payment done: the gold arrives shortly";

class PlatformRechargeEndToEndTest : public testsupport::HomePageTest {
protected:
    // The platform back-end in place of the native one, its SDK started and the demo player's
    // platform account logged in, with the merchant's Alipay key provisioned.
    void installPlatform() {
        devserver::PlatformApp app = world.server().platform().app();
        const testsupport::AlipayTestKey alipay = testsupport::AlipayTestKey::generate();
        app.alipayPublicKey = alipay.publicKeyPem;
        world.server().platform().setApp(app);
        SecKeychain keychain = SecKeychain::standard();
        keychain.setString(TulmSdkImp::kKeychainService, TulmSdkImp::kPrivateKeyAccount, app.privateKey);
        keychain.setString(TulmSdkImp::kKeychainService, TulmSdkImp::kAlipayKeyAccount, alipay.privateKeyBase64);
        auto* dravo = new IOSPlatformDravo();
        ASSERT_TRUE(IOSPlatformManager::getInstance()->setPlatform(dravo));
        dravo->setSdkEnabled(true);
        dravo->setPlatformId(100);
        dravo->initSdk();
        ASSERT_TRUE(
            driver.stepUntil([] { return TulmSdkImp::sharedInstance()->getImei().has_value(); }, "the SDK started"));
        const std::string uuid = testsupport::DevServerFixture::demoUuid();
        dravo->controller()->setAccessToken(world.server().platform().issueAccessToken("demo"));
        dravo->controller()->setUserId(uuid);
        dravo->setUuid(uuid);
        dravo->setLoggedIn(true);
    }
    void openRecharge() {
        CCNode* shopButton = findUnder<CCMenuItem>(findInScene<MainMenu>(),
                                                   [](CCMenuItem* item) { return item->getTag() == kShopButtonTag; });
        ASSERT_TRUE(tapAndAwait(
            shopButton,
            [&] { return scene() == "salespage" && findInScene<ShopPage>() && driver.findByMember("m_pChargeBtn"); },
            "the shop"))
            << driver.lastError();
        ASSERT_TRUE(tapAndAwait(
            driver.findByMember("m_pChargeBtn"), [&] { return findInScene<RechargeDialog>() != nullptr; },
            "the recharge dialog"))
            << driver.lastError();
    }
    PayViewController* page() { return TulmSdkImp::sharedInstance()->payViewController(); }
    // The first offer's button (6 yuan) opens the pay page with its methods.
    void buyFirstOffer() {
        RechargeDialog* recharge = findInScene<RechargeDialog>();
        CCMenuItem* offer = findUnder<CCMenuItem>(recharge, [](CCMenuItem* item) { return item->getUserObject(); });
        ASSERT_TRUE(tapAndAwait(
            offer,
            [&] { return page() && page()->view()->window() && !page()->payments().empty() && !page()->requesting(); },
            "the pay page"))
            << driver.lastError();
        // The waiting indicator goes at its next check.
        for (int i = 0; i < 45; ++i) driver.step();
    }
    void chooseMethod(long row) {
        static_cast<UIScrollView*>(page()->payStyleView()->superview())->setContentOffset(CGPointMake(0, 0));
        ASSERT_TRUE(driver.tapNativeView(page()->payStyleView()->collectionView()->visibleCells().at(size_t(row))))
            << driver.lastError();
    }
    void pressPay() {
        UIView* button = driver.findNativeView("立即充值");
        ASSERT_TRUE(button);
        auto* scroll = static_cast<UIScrollView*>(button->superview());
        scroll->setContentOffset(CGPointMake(0, std::max<CGFloat>(0, button->frame().origin.y - 200)));
        ASSERT_TRUE(driver.tapNativeView(button)) << driver.lastError();
    }
    void answerSheet(const std::string& service, const std::string& choice, const std::string& shot) {
        ASSERT_TRUE(driver.stepUntil(
            [&] { return PaymentSheet::current() && !PaymentSheet::current()->window()->isHidden(); }, service))
            << driver.lastError();
        EXPECT_EQ(PaymentSheet::current()->service(), service);
        shoot(shot);
        ASSERT_TRUE(driver.tapNativeView(driver.findNativeView(choice))) << driver.lastError();
    }
    // Pays as the player does with the method of that row, in its service's own view.
    void payThrough(long row) {
        switch (row) {
            case 0:
                pressPay();
                return answerSheet("支付宝", "确认付款", "pay_alipay.png");
            case 1:
                pressPay();
                return answerSheet("银联支付", "确认支付", "pay_unionpay.png");
            case 2:
                return payOnMo9();
            case 3:
                ASSERT_TRUE(driver.typeInto(page()->cardNumField(), "88004711"));
                ASSERT_TRUE(driver.typeInto(page()->cardPwdField(), "card-pass-1"));
                shoot("pay_card.png");
                return pressPay();
            default:
                pressPay();
                return answerSheet("短信", "发送", "pay_sms.png");
        }
    }
    // The payer pays on the Mo9 page, then says so.
    void payOnMo9() {
        pressPay();
        ASSERT_TRUE(driver.stepUntil([&] { return page()->mo9View() != nullptr; }, "the Mo9 page"));
        shoot("pay_mo9.png");
        bool opened = false;
        HTTPRequest browser;
        browser.post = false;
        browser.url = page()->mo9View()->myWebView()->currentURL();
        browser.completion = [&](const std::string&, const HTTPRequest::Headers&) { opened = true; };
        HTTPRequestService::shared().start(std::move(browser));
        ASSERT_TRUE(driver.stepUntil([&] { return opened; }, "the Mo9 page paid"));
        ASSERT_TRUE(driver.tapNativeView(driver.findNativeView("支付成功"))) << driver.lastError();
    }
    unsigned clientRecharges() { return DataManager::getInstance()->getRoleInfo().recharge_count; }
};

TEST_F(PlatformRechargeEndToEndTest, EachPaymentServicePaysForAnOfferThatTheGameServerCredits) {
    ASSERT_NO_FATAL_FAILURE(installPlatform());
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    shoot("platform_recharge_dialog.png");
    const uint32_t gold = world.world().state<brel::S2C_GetRole>().role().purchased_gold();
    const struct {
        long row;
        const char* name;
    } methods[] = {{0, "alipay"}, {1, "unionpay"}, {2, "mo9"}, {3, "card"}, {4, "sms"}};
    unsigned credited = 0;
    for (const auto& method : methods) {
        ASSERT_NO_FATAL_FAILURE(buyFirstOffer()) << method.name;
        ASSERT_NO_FATAL_FAILURE(chooseMethod(method.row)) << method.name;
        ASSERT_NO_FATAL_FAILURE(payThrough(method.row)) << method.name;
        ++credited;
        ASSERT_TRUE(driver.stepUntil([&] { return clientRecharges() == credited; }, "the credit", 3000))
            << method.name << ": " << driver.lastError();
        EXPECT_TRUE(tipShown(kPaid)) << method.name;
        ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText(kPaid) == nullptr; }, "the tip gone", 3000));
        EXPECT_EQ(world.world().state<brel::S2C_GetRole>().role().purchased_gold(), gold + 60 * credited)
            << method.name;
    }
    shoot("platform_recharge_credited.png");
}

}  // namespace

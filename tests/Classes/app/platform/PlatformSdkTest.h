#pragma once

// The fixture of the end-to-end tests of the build with the publishing platform's SDK: the demo
// world started and the installation's secrets provisioned, the client launched with the SDK, and
// the steps a player takes through the SDK's native views: the platform login, then the recharge
// dialog, an offer, a payment method and its payment service's own view.
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "Foundation/NSPathUtilities.h"
#include "IOSPlatformDravo.h"
#include "IOSPlatformManager.h"
#include "LoginHandler.h"
#include "MainMenu.h"
#include "Md5HexDigest.h"
#include "MessageDispatcher.h"
#include "Mo9PayView.h"
#include "PayStyleView.h"
#include "PayViewController.h"
#include "Payment/PaymentSheet.h"
#include "RechargeDialog.h"
#include "SDKDravoController.h"
#include "Security/SecKeychain.h"
#include "ShopPage.h"
#include "TulmCommonApi.h"
#include "TulmReply.h"
#include "TulmSdkImp.h"
#include "UIKit/UICollectionView.h"
#include "UIKit/UIScrollView.h"
#include "UIKit/UITextField.h"
#include "WebView/UIWebView.h"
#include "menu_nodes/CCMenuItem.h"
#include "devserver/PlatformKeys.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TestPaths.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace testsupport {

class PlatformSdkTest : public HomePageTest {
protected:
    static constexpr int kShopButtonTag = 6;
    // The methods in the pay page's grid, in the order the platform offers them.
    enum Method : long { kAlipay, kUnionPay, kMo9, kPrepaidCard, kSms };

    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        NSSetHomeDirectory(home.file("home"));
        provisionSecrets();
    }
    // The installation's secrets, provisioned as scripts/run does: the platform makes this run's
    // keys and writes them to a file of the owner's, which tools/platformkeys moves into the
    // keychain of the client's home and removes. Another run's platform provisions the same home
    // for its own client.
    void provisionSecrets() { provisionSecrets(world); }
    void provisionSecrets(DevServerFixture& run) {
        const std::string keys = home.file("platform-keys.json");
        ASSERT_TRUE(devserver::writePlatformKeys(run.server().platform(), keys));
        const std::string tool = TestPaths::binaryDir() + "/tools/platform_keys";
        const std::string clientHome = home.file("home");
        const std::string webBase = run.baseUrl();
        const char* const argv[] = {tool.c_str(), "--home",     clientHome.c_str(), "--keys",
                                    keys.c_str(), "--web-base", webBase.c_str(),    nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, tool.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tool << " failed";
        EXPECT_FALSE(std::filesystem::exists(keys)) << "the keys' file is removed once read";
    }
    // Starts the client with the SDK, after whatever an earlier start left in the home. The
    // game's orders are a second apart, as a player's are: an order's id holds its second, and
    // the platform refuses a second order with the same id.
    void launch() {
        ClientOptions options = world.clientOptions(home.file("home"));
        options.platformSdk = true;
        ASSERT_TRUE(driver.start(options)) << driver.lastError();
        auto* platform = dynamic_cast<IOSPlatformDravo*>(IOSPlatformManager::getInstance()->getPlatform());
        ASSERT_TRUE(platform && platform->controller());
        platform->controller()->setClock([] {
            static long orderSecond = 1700000000;
            return ++orderSecond;
        });
    }

    // ---- The SDK's native views ----
    bool shows(const std::string& text) { return driver.findNativeView(text) != nullptr; }
    bool awaitNative(const std::string& text) {
        return driver.stepUntil([&] { return shows(text); }, "the native view \"" + text + "\"", 3000);
    }
    // A message takes every touch while it shows.
    bool awaitGone(const std::string& text) {
        return driver.stepUntil([&] { return !shows(text); }, "the native view \"" + text + "\" gone", 3000);
    }
    bool tapNative(const std::string& text) {
        return awaitNative(text) && driver.tapNativeView(driver.findNativeView(text));
    }
    // A click on the field, what it holds taken back with the backspace key, and the text typed.
    bool retype(UITextField* field, const std::string& text) {
        if (!driver.tapNativeView(field) || !field->isFirstResponder()) return false;
        for (size_t key = 0, held = field->text().size(); key < held && !field->text().empty(); ++key)
            if (!driver.pressKey(UIWindowKeyBackspace)) return false;
        return field->text().empty() && driver.type(text);
    }

    // ---- The platform login ----
    // The platform login the back-end reports, the game's token it brings, the welcome gone (it
    // takes every touch), then the enter button and the home page.
    bool enterAfterThePlatformLogin() {
        IOSPlatformBase* platform = IOSPlatformManager::getInstance()->getPlatform();
        return driver.stepUntil([&] { return platform->isLoggedIn(); }, "the platform login reported", 3000) &&
               driver.stepUntil([&] { return LoginHandler::getInstance()->isTokenReceived(); }, "the token", 3000) &&
               awaitGone("demo，欢迎归来") && tapEnter(driver) && awaitHomePage(driver);
    }
    // The platform's own answer to a login with the password: whether it hands out a code.
    bool platformTakes(const std::string& username, const std::string& password) {
        std::string reply;
        TulmCommonApi::sharedInstance()->login(
            username, md5HexDigest(password), [&](const std::string& text, const TulmRPC::Headers&) { reply = text; },
            [&](const std::string&) { reply = "failed"; });
        driver.stepUntil([&] { return !reply.empty(); }, "the platform's login answer");
        return TulmReply(reply).isOk() && !TulmReply(reply).member("code").empty();
    }

    // ---- The recharge ----
    // From the home page through the shop to the recharge dialog.
    void openRecharge() {
        engine::CCNode* shopButton = findUnder<engine::CCMenuItem>(
            findInScene<MainMenu>(), [](engine::CCMenuItem* item) { return item->getTag() == kShopButtonTag; });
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
    // The button of the offer that buys the gold (60 for 6 yuan, 300 for 30) opens the pay page
    // with its methods.
    void buyOffer(int gold = 60) {
        // The offers show once the dialog has them.
        engine::CCMenuItem* offer = nullptr;
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                offer = findUnder<engine::CCMenuItem>(findInScene<RechargeDialog>(), [gold](engine::CCMenuItem* item) {
                    auto* row = dynamic_cast<RechargeCfg*>(item->getUserObject());
                    return row && row->recharge_gold == gold;
                });
                return offer && UIDriver::isShown(offer);
            },
            "an offer on the recharge dialog"))
            << driver.lastError();
        ASSERT_TRUE(tapAndAwait(
            offer,
            [&] { return page() && page()->view()->window() && !page()->payments().empty() && !page()->requesting(); },
            "the pay page"))
            << driver.lastError();
        // The waiting indicator goes at its next check.
        for (int i = 0; i < 45; ++i) driver.step();
        // The player is logged in on the platform: the pay page comes without its login.
        EXPECT_FALSE(shows("一键登录")) << "the platform's login before the pay page";
    }
    // Drags the scroll view, a stroke at a time, until the middle of the view in it is inside it.
    bool scrollTo(UIScrollView* scroll, UIView* view) {
        const int kStrokes = 10;
        const CGFloat kLongestStroke = 150;
        for (int stroke = 0; stroke <= kStrokes; ++stroke) {
            const CGRect visible = NativeViews::frameOnScreen(scroll);
            const CGRect at = NativeViews::frameOnScreen(view);
            const CGFloat middle = at.origin.y + at.size.height / 2;
            const CGFloat top = visible.origin.y + 20, bottom = visible.origin.y + visible.size.height - 20;
            if (middle >= top && middle <= bottom) return true;
            const CGFloat by = middle < top ? std::min(kLongestStroke, top - middle + 40)
                                            : -std::min(kLongestStroke, middle - bottom + 40);
            if (stroke == kStrokes || !driver.dragNativeView(scroll, CGPointMake(0, by)) || !driver.step(30)) break;
        }
        return false;
    }
    void chooseMethod(Method method) {
        UIView* cell = page()->payStyleView()->collectionView()->visibleCells().at(size_t(method));
        ASSERT_TRUE(scrollTo(static_cast<UIScrollView*>(page()->payStyleView()->superview()), cell))
            << driver.lastError();
        ASSERT_TRUE(driver.tapNativeView(cell)) << driver.lastError();
    }
    void pressPay() {
        UIView* button = driver.findNativeView("立即充值");
        ASSERT_TRUE(button);
        ASSERT_TRUE(scrollTo(static_cast<UIScrollView*>(button->superview()), button)) << driver.lastError();
        ASSERT_TRUE(driver.tapNativeView(button)) << driver.lastError();
    }
    // The payment service's own view, answered with the choice after its screenshot.
    void answerSheet(const std::string& service, const std::string& choice, const std::string& shot) {
        ASSERT_TRUE(driver.stepUntil(
            [&] { return PaymentSheet::current() && !PaymentSheet::current()->window()->isHidden(); }, service))
            << driver.lastError();
        EXPECT_EQ(PaymentSheet::current()->service(), service);
        shoot(shot);
        ASSERT_TRUE(driver.tapNativeView(driver.findNativeView(choice))) << driver.lastError();
    }
    // Pays as the player does with the method, in its service's own view.
    void payThrough(Method method) {
        switch (method) {
            case kAlipay:
                pressPay();
                return answerSheet("支付宝", "确认付款", "pay_alipay.png");
            case kUnionPay:
                pressPay();
                return answerSheet("银联支付", "确认支付", "pay_unionpay.png");
            case kMo9:
                return payOnMo9();
            case kPrepaidCard:
                ASSERT_TRUE(driver.typeInto(page()->cardNumField(), "88004711"));
                ASSERT_TRUE(driver.typeInto(page()->cardPwdField(), "card-pass-1"));
                shoot("pay_card.png");
                return pressPay();
            case kSms:
                pressPay();
                return answerSheet("短信", "发送", "pay_sms.png");
        }
    }
    // The payer pays on the Mo9 page, which the pay view's web view shows, then says so.
    void payOnMo9() {
        pressPay();
        // The page comes between two frames: one more frame shows it.
        ASSERT_TRUE(awaitNative("确认付款")) << driver.lastError();
        driver.step();
        shoot("pay_mo9.png");
        ASSERT_TRUE(tapNative("确认付款")) << driver.lastError();
        ASSERT_TRUE(awaitNative("付款成功，请回到游戏点击“支付成功”")) << driver.lastError();
        driver.step();
        shoot("pay_mo9_paid.png");
        ASSERT_TRUE(tapNative("支付成功")) << driver.lastError();
    }
    unsigned clientRecharges() { return DataManager::getInstance()->getRoleInfo().recharge_count; }
};

}  // namespace testsupport

// The whole road of a player in the build with the publishing platform's SDK, in one run, clicked
// and typed on the window: the platform login view, the home page, the floating assistant with its
// service page, its phone binding and a password change the platform applies, then a recharge
// through each payment service's own view, each one credited by the game server. Each view is
// saved as a screenshot.
#include "AccountViewController.h"
#include "CCDirector.h"
#include "ChangePasswordViewController.h"
#include "FloatWindow.h"
#include "IOSPlatformDravo.h"
#include "PopwidowViewController.h"
#include "TulmLoginView.h"
#include "TulmSettingViewController.h"
#include "TulmWindowTouch.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIWindowInput.h"
#include "brel.pb.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"
#include "testsupport/EscapeCheck.h"
#include "testsupport/NativeViews.h"
#include "testsupport/WorldRecords.h"
#include "PlatformSdkTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kPaid = "Payment done: the gold arrives shortly";
const char* const kFailed = "The payment failed";

class PlatformSdkRoadTest : public testsupport::PlatformSdkTest {
protected:
    // Logs the saved demo account in through the login view, the player typing its password.
    void logInOnTheLoginView() {
        TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
        ASSERT_TRUE(awaitNative("切换账号")) << driver.lastError();
        shoot("sdk_auto_login.png");
        ASSERT_TRUE(tapNative("切换账号")) << driver.lastError();
        ASSERT_TRUE(awaitGone("切换账号")) << driver.lastError();
        TulmLoginView* panel = TulmSdkImp::sharedInstance()->currentLoginView();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(awaitNative("一键登录")) << driver.lastError();
        shoot("sdk_login_view.png");
        EXPECT_EQ(panel->username()->text(), "demo");
        ASSERT_TRUE(retype(panel->password(), "demo-pass")) << driver.lastError();
        ASSERT_TRUE(tapNative("一键登录")) << driver.lastError();
        ASSERT_TRUE(enterAfterThePlatformLogin()) << driver.lastError();
        EXPECT_EQ(world.server().platform().received("oauth2/login").back().at("password"),
                  devserver::PlatformService::md5("demo-pass"));
    }
    // The assistant's account page, the phone binding view, and the password change.
    void changeThePasswordInTheAssistant() {
        auto* platform = dynamic_cast<IOSPlatformDravo*>(IOSPlatformManager::getInstance()->getPlatform());
        ASSERT_NE(platform, nullptr);
        const std::string accessToken = platform->controller()->accessToken();
        FloatWindow* assistant = FloatWindow::shareInstance();
        ASSERT_TRUE(tapNative("助手")) << driver.lastError();
        shoot("sdk_assistant_menu.png");
        ASSERT_TRUE(tapNative("客服")) << driver.lastError();
        ASSERT_TRUE(awaitNative("客服热线")) << driver.lastError();
        EXPECT_TRUE(shows("400-800-1234")) << "the publisher's hotline of the bundle";
        shoot("sdk_assistant_service.png");
        ASSERT_TRUE(tapNative("账号")) << driver.lastError();
        ASSERT_TRUE(awaitNative("绑定手机")) << driver.lastError();
        shoot("sdk_assistant_account.png");
        for (const char* tab : {"客服", "账号"}) EXPECT_TRUE(wordsAreSharp(tabPicture(tab))) << tab << "'s tab";
        ASSERT_TRUE(tapNative("绑定手机")) << driver.lastError();
        ASSERT_TRUE(awaitNative("验证码")) << driver.lastError();
        shoot("sdk_phone_binding.png");
        ASSERT_TRUE(tapNative("返回")) << driver.lastError();

        ASSERT_TRUE(tapNative("修改密码")) << driver.lastError();
        AccountViewController* account =
            assistant->popOverWindow()->popcontroller()->destionController()->accountController();
        ChangePasswordViewController* change = account->changePasswordController();
        ASSERT_NE(change, nullptr);
        ASSERT_TRUE(driver.typeInto(change->nowPasswordField(), "brandnew99")) << driver.lastError();
        ASSERT_TRUE(driver.typeInto(change->nowConfirmPasswordField(), "brandnew99")) << driver.lastError();
        shoot("sdk_password_change.png");
        ASSERT_TRUE(tapNative("确定")) << driver.lastError();
        ASSERT_TRUE(awaitNative("修改成功")) << driver.lastError();
        const auto sent = world.server().platform().received("user/change_password");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.back().at("access_token"), accessToken);
        EXPECT_EQ(sent.back().at("old_password"), md5HexDigest("demo-pass"));
        EXPECT_EQ(sent.back().at("new_password"), md5HexDigest("brandnew99"));
        EXPECT_FALSE(platformTakes("demo", "demo-pass")) << "the old password is refused now";
        EXPECT_TRUE(platformTakes("demo", "brandnew99"));
    }
    // The picture of the assistant's tab with this name, whose words name the page.
    UIView* tabPicture(const char* tab) {
        UIView* half = driver.findNativeView(tab);
        return half && !half->subviews().empty() ? half->subviews().front() : nullptr;
    }
    // Words drawn at the screen's pixel size have hard edges: of the screen's pixels inside the
    // view's rim that are not the light ground, most are the words' own dark ones. Words of a
    // picture drawn scaled up, or half a pixel off, are mostly grey fringe.
    testing::AssertionResult wordsAreSharp(UIView* view) {
        if (!view) return testing::AssertionFailure() << "no picture";
        const CGRect frame = testsupport::NativeViews::frameOnScreen(view);
        const CGFloat pixel = 1 / UIScreen::mainScreen()->scale(), rim = 3;
        int dark = 0, grey = 0;
        for (CGFloat y = frame.origin.y + rim; y < frame.origin.y + frame.size.height - rim; y += pixel) {
            for (CGFloat x = frame.origin.x + rim; x < frame.origin.x + frame.size.width - rim; x += pixel) {
                const uint32_t colour = driver.presentedColourAt(CGPointMake(x, y));
                const int light = int((colour >> 24) & 255) + int((colour >> 16) & 255) + int((colour >> 8) & 255);
                dark += light < 3 * 90;
                grey += light >= 3 * 90 && light < 3 * 200;
            }
        }
        if (dark > 0 && dark > grey) return testing::AssertionSuccess();
        return testing::AssertionFailure() << dark << " dark and " << grey << " grey pixels";
    }
    // What the player sees: the native views' texts over the game's pages and dialogs.
    std::string screen() { return testsupport::EscapeCheck::nativeScreen() + " | " + escape.gameScreen(); }
    // Each view opened, then left with Escape and, opened again, with a click on the Back or Cancel
    // it shows: both lead to the same screen.
    void escapeEachAsItsBack(const std::vector<std::pair<const char*, std::function<bool()>>>& views) {
        for (const auto& [name, open] : views) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(open() && driver.step(10)) << driver.lastError();
            const std::string shown = screen();
            ASSERT_NE(testsupport::EscapeCheck::nativeBackControl(), nullptr) << "a Back or Cancel on " << shown;
            ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
            ASSERT_TRUE(driver.stepUntil([&] { return screen() != shown; }, "the screen Escape leads to") &&
                        driver.step(10))
                << "Escape left " << shown;
            const std::string afterEscape = screen();
            ASSERT_TRUE(open() && driver.step(10)) << driver.lastError();
            ASSERT_EQ(screen(), shown);
            ASSERT_TRUE(driver.tapNativeView(testsupport::EscapeCheck::nativeBackControl())) << driver.lastError();
            ASSERT_TRUE(driver.stepUntil([&] { return screen() != shown; }, "the screen the click leads to") &&
                        driver.step(10))
                << driver.lastError();
            EXPECT_EQ(afterEscape, screen()) << "Escape and the click lead to the same screen";
        }
    }
    bool openRecoveryChooser() { return shows("手机找回") || (tapNative("点击这里找回") && awaitNative("手机找回")); }
    bool openAssistantAccount() {
        if (shows("绑定手机")) return true;
        if (!shows("账号") && !tapNative("助手")) return false;
        return tapNative("账号") && awaitNative("绑定手机");
    }

    testsupport::EscapeCheck escape{driver};

    UIScrollView* payScroll() { return static_cast<UIScrollView*>(driver.findNativeView("立即充值")->superview()); }
    // Goes back through the assistant's pages, which cover the game, to its floating button, whose
    // menu folded as the first page opened: only the logo stands over the game's header.
    void closeTheAssistant() {
        while (shows("返回")) {
            const size_t open = driver.nativeViews().findAll("返回").size();
            ASSERT_TRUE(tapNative("返回")) << driver.lastError();
            ASSERT_TRUE(driver.stepUntil([&] { return driver.nativeViews().findAll("返回").size() < open; },
                                         "the assistant's page closed"));
        }
        ASSERT_TRUE(awaitNative("助手")) << driver.lastError();
        EXPECT_FALSE(shows("账号")) << "the assistant's menu left open over the game";
        EXPECT_FALSE(shows("客服"));
    }
};

TEST_F(PlatformSdkRoadTest, ThePlayerLogsInChangesThePasswordAndPaysThroughEveryMethod) {
    ASSERT_NO_FATAL_FAILURE(logInOnTheLoginView());
    ASSERT_NO_FATAL_FAILURE(changeThePasswordInTheAssistant());
    ASSERT_NO_FATAL_FAILURE(closeTheAssistant());

    ASSERT_NO_FATAL_FAILURE(openRecharge());
    shoot("platform_recharge_dialog.png");
    const uint32_t gold = world.world().state<brel::S2C_GetRole>().role().purchased_gold();
    const struct {
        Method method;
        const char* name;
    } methods[] = {{kAlipay, "alipay"}, {kUnionPay, "unionpay"}, {kMo9, "mo9"}, {kPrepaidCard, "card"}, {kSms, "sms"}};
    unsigned credited = 0;
    for (const auto& method : methods) {
        ASSERT_NO_FATAL_FAILURE(buyOffer()) << method.name;
        ASSERT_NO_FATAL_FAILURE(chooseMethod(method.method)) << method.name;
        ASSERT_NO_FATAL_FAILURE(payThrough(method.method)) << method.name;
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

// On each of the SDK's views that shows a Back or Cancel, before the login (the registration, the
// chooser of the recovery ways, the phone recovery) and after it (the assistant's account page, its
// phone binding, the pay page), Escape leaves the view as a click on that Back or Cancel does.
TEST_F(PlatformSdkRoadTest, EscapeLeavesEachViewAsItsBackOrCancelDoes) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_TRUE(testsupport::awaitLoginPage(driver) && tapNative("切换账号") && awaitGone("切换账号") &&
                awaitNative("一键登录"))
        << driver.lastError();
    ASSERT_NO_FATAL_FAILURE(escapeEachAsItsBack({
        {"the registration", [this] { return tapNative("快速注册") && awaitNative("注册"); }},
        {"the recovery chooser", [this] { return openRecoveryChooser(); }},
        {"the phone recovery",
         [this] { return openRecoveryChooser() && tapNative("手机找回") && awaitNative("获取验证码"); }},
    }));

    // Back from the recovery ways to the login view, then in.
    if (shows("手机找回"))
        ASSERT_TRUE(driver.tapNativeView(testsupport::EscapeCheck::nativeBackControl()) && awaitGone("手机找回"))
            << driver.lastError();
    TulmLoginView* panel = TulmSdkImp::sharedInstance()->currentLoginView();
    ASSERT_TRUE(panel && retype(panel->password(), "demo-pass") && tapNative("一键登录") &&
                enterAfterThePlatformLogin())
        << driver.lastError();
    ASSERT_NO_FATAL_FAILURE(escapeEachAsItsBack({
        {"the assistant's account page", [this] { return openAssistantAccount(); }},
        {"the phone binding",
         [this] { return openAssistantAccount() && tapNative("绑定手机") && awaitNative("验证码"); }},
    }));
    ASSERT_NO_FATAL_FAILURE(closeTheAssistant());
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    ASSERT_NO_FATAL_FAILURE(escapeEachAsItsBack({
        {"the pay page", [this] { return (buyOffer(), !HasFatalFailure()); }},
    }));
}

// Escape belongs to what the player sees: with the platform's pay page over the recharge dialog it
// does what the page's back button does, which leaves the dialog under the page; once the game is
// in sight it closes the dialog.
TEST_F(PlatformSdkRoadTest, EscapeOnThePayPageGoesBackToTheDialogUnderIt) {
    ASSERT_NO_FATAL_FAILURE(logInOnTheLoginView());
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    ASSERT_NO_FATAL_FAILURE(buyOffer());
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return !page()->view()->window(); }, "the pay page gone")) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_NE(findInScene<RechargeDialog>(), nullptr) << "the dialog under the pay page";
    EXPECT_FALSE(driver.stepUntil([&] { return driver.findByText(kFailed) != nullptr; }, "no failure", 90))
        << "going back is no failure";
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return findInScene<RechargeDialog>() == nullptr; }, "the dialog closed"))
        << "once the game is in sight Escape closes its dialog";
}

// The chosen method stands apart from the others at a glance: its tile is drawn in the selection's
// gold, which no other tile shows, and the mark moves with the player's choice.
TEST_F(PlatformSdkRoadTest, TheChosenPaymentMethodIsPlainlyMarked) {
    ASSERT_NO_FATAL_FAILURE(logInOnTheLoginView());
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    ASSERT_NO_FATAL_FAILURE(buyOffer());
    const auto cells = page()->payStyleView()->collectionView()->visibleCells();
    ASSERT_EQ(cells.size(), 5u);
    // The share of a cell's screen pixels near the selection's gold.
    auto marked = [&](UIView* cell) {
        const CGRect frame = testsupport::NativeViews::frameOnScreen(cell);
        int near = 0, all = 0;
        for (CGFloat y = frame.origin.y + 1; y < frame.origin.y + frame.size.height - 1; y += 2) {
            for (CGFloat x = frame.origin.x + 1; x < frame.origin.x + frame.size.width - 1; x += 2) {
                const uint32_t colour = driver.presentedColourAt(CGPointMake(x, y));
                const int r = int((colour >> 24) & 255), g = int((colour >> 16) & 255), b = int((colour >> 8) & 255);
                near += std::abs(r - 0xff) < 40 && std::abs(g - 0xd2) < 40 && std::abs(b - 0x4a) < 60;
                ++all;
            }
        }
        return all ? double(near) / all : 0.0;
    };
    for (const Method chosen : {kAlipay, kUnionPay, kSms}) {
        if (chosen != kAlipay) ASSERT_NO_FATAL_FAILURE(chooseMethod(chosen));
        ASSERT_TRUE(driver.step(10));
        if (chosen == kUnionPay) shoot("pay_method_chosen.png");
        for (size_t i = 0; i < cells.size(); ++i) {
            if (long(i) == chosen)
                EXPECT_GT(marked(cells[i]), 0.5) << "the chosen method " << i;
            else
                EXPECT_LT(marked(cells[i]), 0.02) << "method " << i << " while " << chosen << " is chosen";
        }
    }
}

// The game asks for the offer's price: the pay page offers that amount, chosen already, and a player
// who pays as the page stands is credited with the offer's gold.
TEST_F(PlatformSdkRoadTest, AnOfferDearerThanTheFirstIsPaidAtItsOwnPrice) {
    ASSERT_NO_FATAL_FAILURE(logInOnTheLoginView());
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    const uint32_t gold = world.world().state<brel::S2C_GetRole>().role().purchased_gold();
    ASSERT_NO_FATAL_FAILURE(buyOffer(300));
    EXPECT_TRUE(shows("30元"));
    EXPECT_FALSE(shows("6元")) << "only the price the game asks for is offered";
    // Alipay's own view names what the payer buys and what it costs, not the order's inner tag.
    ASSERT_NO_FATAL_FAILURE(pressPay());
    ASSERT_TRUE(awaitNative("商品：300 Gold ")) << driver.lastError();
    EXPECT_TRUE(shows("金额：30.00元"));
    EXPECT_EQ(world.server().platform().received("pay/create_order_new").back().at("extend"),
              "100_1_" + IOSPlatformManager::getInstance()->getPlatform()->getUuid());
    ASSERT_NO_FATAL_FAILURE(answerSheet("支付宝", "确认付款", "pay_alipay.png"));
    ASSERT_TRUE(driver.stepUntil([&] { return clientRecharges() == 1; }, "the credit", 3000)) << driver.lastError();
    EXPECT_EQ(world.world().state<brel::S2C_GetRole>().role().purchased_gold(), gold + 300);
}

// A payment's gold counts as VIP points: the 980 gold of 98 yuan take the player from VIP 1 with 100
// points past VIP 3's 1000, which the world records and the VIP page shows.
TEST_F(PlatformSdkRoadTest, APaymentRaisesTheVipLevelThePageShows) {
    ASSERT_NO_FATAL_FAILURE(logInOnTheLoginView());
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    ASSERT_NO_FATAL_FAILURE(buyOffer(980));
    ASSERT_NO_FATAL_FAILURE(payThrough(kAlipay));
    ASSERT_TRUE(driver.stepUntil([&] { return clientRecharges() == 1; }, "the credit", 3000)) << driver.lastError();
    EXPECT_EQ(testsupport::worldRole(world).vip(), 3u);
    EXPECT_EQ(testsupport::worldRecord<brel::S2C_VipStatus>(world).total_points(), 1080u);

    ASSERT_TRUE(driver.stepUntil([&] { return page()->view()->window() == nullptr; }, "the pay page gone"))
        << driver.lastError();
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<RechargeDialog>() == nullptr; }, "the dialog closed"))
        << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        driver.findByMember("m_pHomeBtn"), [&] { return scene() == "homepage"; }, "home"))
        << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        driver.findByMember("m_pVIPBtn"), [&] { return scene() == "vip_main_page"; }, "the VIP page"))
        << driver.lastError();
    // VIP 3 of 1080 points, 920 short of VIP 4's 2000.
    engine::CCNode* current = nullptr;
    EXPECT_TRUE(driver.stepUntil(
        [&] {
            current = driver.findByMember("m_pCurVip");
            return current && UIDriver::labelText(current->getChildByTag(2)) == "3" &&
                   UIDriver::labelText(driver.findByMember("m_pDesc")) == "920 more points to VIP4";
        },
        "VIP 3 on the page"))
        << driver.lastError() << ": " << UIDriver::labelText(driver.findByMember("m_pDesc"));
    shoot("platform_vip_after_payment.png");
}

// A player who backs out of a payment, with the pay page's back button or in the payment service's
// own view, hears of no failure; and each payment's page opens at its top, where the account and
// the methods are, wherever the last one was left.
TEST_F(PlatformSdkRoadTest, BackingOutSaysNothingAndEachPaymentOpensAtTheTopOfThePage) {
    ASSERT_NO_FATAL_FAILURE(logInOnTheLoginView());
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    const struct {
        const char* name;
        std::function<void()> backOut;
    } ways[] = {
        {"the back button", [&] { ASSERT_TRUE(tapNative("返回")) << driver.lastError(); }},
        {"UnionPay's cancel",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseMethod(kUnionPay));
             ASSERT_NO_FATAL_FAILURE(pressPay());
             ASSERT_NO_FATAL_FAILURE(answerSheet("银联支付", "取消支付", "pay_unionpay_cancelled.png"));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(buyOffer());
        EXPECT_EQ(payScroll()->contentOffset().y, 0) << "the page opens at its top";
        ASSERT_TRUE(scrollTo(payScroll(), driver.findNativeView("客服电话："))) << driver.lastError();
        ASSERT_GT(payScroll()->contentOffset().y, 0);
        ASSERT_NO_FATAL_FAILURE(way.backOut());
        ASSERT_TRUE(driver.stepUntil([&] { return !page()->view()->window(); }, "the pay page gone"))
            << driver.lastError();
        EXPECT_FALSE(driver.stepUntil([&] { return driver.findByText(kFailed) != nullptr; }, "no failure", 90))
            << "backing out is no failure";
        EXPECT_NE(findInScene<RechargeDialog>(), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(buyOffer());
    EXPECT_EQ(payScroll()->contentOffset().y, 0) << "the page opens at its top";
    EXPECT_EQ(clientRecharges(), 0u);
}

// On a desk's keyboard nothing covers the card fields: a click on a card field leaves the pay page
// where it is, so the next click, on the password field where it is drawn, types into that field,
// and Return ends the editing there. The mouse wheel scrolls the page as a drag does.
TEST_F(PlatformSdkRoadTest, TheCardFieldsTakeTheTypingWhereTheyAreDrawnAndTheWheelScrollsThePage) {
    ASSERT_NO_FATAL_FAILURE(logInOnTheLoginView());
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    ASSERT_NO_FATAL_FAILURE(buyOffer());
    ASSERT_NO_FATAL_FAILURE(chooseMethod(kPrepaidCard));
    ASSERT_TRUE(driver.step(10));
    UITextField* number = page()->cardNumField();
    UITextField* password = page()->cardPwdField();
    ASSERT_TRUE(scrollTo(payScroll(), password)) << driver.lastError();
    const CGFloat offset = payScroll()->contentOffset().y;
    const CGRect passwordDrawn = testsupport::NativeViews::frameOnScreen(password);
    ASSERT_TRUE(driver.typeInto(number, "88004711")) << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    EXPECT_EQ(payScroll()->contentOffset().y, offset) << "the page stays while the card number is typed";
    ASSERT_TRUE(driver.clickPoint(CGPointMake(passwordDrawn.origin.x + passwordDrawn.size.width / 2,
                                              passwordDrawn.origin.y + passwordDrawn.size.height / 2)))
        << driver.lastError();
    ASSERT_TRUE(driver.typeOnWindow("card-pass-1")) << driver.lastError();
    EXPECT_EQ(number->text(), "88004711");
    EXPECT_EQ(password->text(), "card-pass-1");
    ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn) && driver.step(10)) << driver.lastError();
    EXPECT_FALSE(password->isFirstResponder());
    EXPECT_EQ(payScroll()->contentOffset().y, offset) << "Return leaves the page where it is";

    // The wheel over the page: a notch towards the person shows what follows, one away comes back.
    const CGFloat scale = UIScreen::mainScreen()->scale();
    const CGRect visible = testsupport::NativeViews::frameOnScreen(payScroll());
    const int x = int((visible.origin.x + visible.size.width / 2) * scale);
    const int y = int((visible.origin.y + visible.size.height / 2) * scale);
    ASSERT_TRUE(UIWindowInput::turnWheel(x, y, 0, 10) && driver.step(2));
    EXPECT_EQ(payScroll()->contentOffset().y, 0) << "up to the top of the page";
    ASSERT_TRUE(UIWindowInput::turnWheel(x, y, 0, -1) && driver.step(2));
    EXPECT_GT(payScroll()->contentOffset().y, 0) << "one notch down";
    ASSERT_TRUE(UIWindowInput::turnWheel(x, y, 0, -100) && driver.step(2));
    const CGFloat end = payScroll()->contentSize().height - payScroll()->bounds().size.height;
    EXPECT_EQ(payScroll()->contentOffset().y, end) << "held at the end of the page";
}

// The assistant's button rests in the top left corner, faint, over the header's first column; the
// player drags it off with the mouse on the window, and it stays where it was put on the next page
// and after a payment hid it.
TEST_F(PlatformSdkRoadTest, ThePlayerDragsTheAssistantButtonOffTheHeaderAndItStaysThere) {
    ASSERT_NO_FATAL_FAILURE(logInOnTheLoginView());
    TulmWindowTouch* button = FloatWindow::shareInstance()->popOverWindow();
    // The button is the process's: the clients the tests start after this one find it in its corner.
    struct BackInItsCorner {
        ~BackInItsCorner() { FloatWindow::shareInstance()->setPosition(CGPointMake(0, 0)); }
    } backInItsCorner;
    UIImageView* logo = button->popcontroller()->floatButton();
    ASSERT_NE(logo, nullptr);
    const CGFloat scale = UIScreen::mainScreen()->scale();
    auto logoPixels = [&] {
        const CGRect at = testsupport::NativeViews::frameOnScreen(logo);
        return engine::CCRect(float(at.origin.x * scale), float(at.origin.y * scale), float(at.size.width * scale),
                              float(at.size.height * scale));
    };
    const char* const header[] = {"Exp", "Strength", "Clan"};
    auto coveredLabels = [&] {
        std::string covered;
        for (const char* text : header) {
            engine::CCNode* label = driver.findByText(text);
            if (!label) return std::string("no header label ") + text;
            if (logoPixels().intersectsRect(driver.pixelRectOnWindow(label))) covered += std::string(text) + " ";
        }
        return covered;
    };
    EXPECT_TRUE(CGRectEqualToRect(button->frame(), CGRectMake(0, 0, 50, 50))) << "the held top left corner";
    EXPECT_EQ(coveredLabels(), "Exp Strength Clan ") << "where the button rests before it is moved";

    // The mouse's design points for window points: the GL view fills the window.
    auto designAt = [&](CGPoint point) {
        engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
        const engine::CCRect& viewport = view->getViewPortRect();
        const CGRect glView = testsupport::NativeViews::frameOnScreen(engine::EAGLView::sharedEGLView());
        const float x = (float((point.x - glView.origin.x) * scale) - viewport.origin.x) / view->getScaleX();
        const float fromTop = (float((point.y - glView.origin.y) * scale) - viewport.origin.y) / view->getScaleY();
        return engine::CCPoint(x, engine::CCDirector::sharedDirector()->getWinSize().height - fromTop);
    };
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    const CGPoint drop = CGPointMake(screen.width - 20, screen.height / 2);
    ASSERT_TRUE(driver.dragOnWindow(designAt(CGPointMake(25, 35)), designAt(drop))) << driver.lastError();
    const CGRect onTheRightEdge = CGRectMake(screen.width - 50, drop.y - 25, 50, 50);
    ASSERT_TRUE(driver.stepUntil([&] { return CGRectEqualToRect(button->frame(), onTheRightEdge); }, "on the edge"))
        << "the button is at " << button->frame().origin.x << "," << button->frame().origin.y;
    EXPECT_EQ(coveredLabels(), "");
    shoot("sdk_assistant_moved.png");

    ASSERT_NO_FATAL_FAILURE(openRecharge());
    ASSERT_NO_FATAL_FAILURE(buyOffer());
    EXPECT_TRUE(button->isHidden()) << "the pay page has the screen";
    ASSERT_TRUE(tapNative("返回")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return !page()->view()->window() && !button->isHidden(); }, "the button back"))
        << driver.lastError();
    EXPECT_TRUE(CGRectEqualToRect(button->frame(), onTheRightEdge)) << "where the player put it";
}

}  // namespace

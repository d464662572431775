#include "AccountViewController.h"
#include "BindPhoneViewController.h"
#include "ChangePasswordViewController.h"
#include "FloatWindow.h"
#include "Md5HexDigest.h"
#include "PopwidowViewController.h"
#include "ServiceViewController.h"
#include "TulmButton.h"
#include "TulmSettingViewController.h"
#include "TulmViewTestSupport.h"
#include "TulmWindowTouch.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIDevice.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITextField.h"

namespace tulmtest {
namespace {

CGPoint centreOf(const UIView* view) { return view->center(); }

// The floating button configured for the host and shown, as the SDK does after a login.
class TulmAssistantTest : public SdkViewTest {
protected:
    void SetUp() override {
        SdkViewTest::SetUp();
        m_float = FloatWindow::shareInstance();
        m_float->setViewController(&m_root, false, m_token);
        m_float->show();
        UIDevice::currentDevice().setOrientation(UIDeviceOrientationPortrait);
        m_window.setHidden(false);
    }
    void TearDown() override {
        if (UIViewController* shown = m_root.presentedViewController()) shown->dismissViewControllerAnimated(false);
        m_float->dismissPop();
        SdkViewTest::TearDown();
    }

    TulmWindowTouch* button() const { return m_float->popOverWindow(); }
    PopwidowViewController* content() const { return button()->popcontroller(); }
    TulmSettingViewController* pager() const { return content()->destionController(); }

    // Opens the menu on the logo and one of its buttons.
    void openAssistant(const char* item) {
        if (content()->show() == 0) {
            ASSERT_TRUE(tap("助手"));
        }
        ASSERT_TRUE(tap(item));
        runFor(0.5);
    }

    FloatWindow* m_float = nullptr;
};

TEST_F(TulmAssistantTest, TheLogoOpensTheMenuBesideItAndTheMenuOpensTheAssistantPages) {
    EXPECT_TRUE(CGRectEqualToRect(button()->frame(), CGRectMake(0, 0, 50, 50)));
    ASSERT_TRUE(content()->floatButton()) << "the first orientation event builds the content";
    ASSERT_TRUE(tap("助手"));
    EXPECT_EQ(content()->show(), 1);
    EXPECT_EQ(button()->frame().size.width, 145);
    EXPECT_EQ(content()->view()->alpha(), CGFloat(0.8));
    saveScreenshot("assistant_button");
    openAssistant("账号");
    EXPECT_TRUE(button()->isHidden()) << "the button hides while a page is open";
    ASSERT_TRUE(pager());
    EXPECT_EQ(pager()->viewControllers().front(), pager()->accountController());
    EXPECT_EQ(pager()->blueBar()->frame().origin.x, 160) << "the bar under the right half";
    saveScreenshot("assistant_account_page");

    m_views.drag(pager()->view(), CGPointMake(150, 0));
    EXPECT_EQ(pager()->viewControllers().front(), pager()->serviceViewController());
    EXPECT_EQ(pager()->blueBar()->frame().origin.x, 0);
    m_views.drag(pager()->view(), CGPointMake(150, 0));
    EXPECT_EQ(pager()->viewControllers().front(), pager()->serviceViewController()) << "nothing before service";
    ASSERT_TRUE(tap("账号"));
    EXPECT_EQ(pager()->viewControllers().front(), pager()->accountController());
    m_views.drag(pager()->view(), CGPointMake(-150, 0));
    EXPECT_EQ(pager()->viewControllers().front(), pager()->accountController()) << "nothing after account";

    ASSERT_TRUE(tap("返回"));
    EXPECT_EQ(m_root.presentedViewController(), nullptr);
    EXPECT_FALSE(button()->isHidden()) << "the button comes back when the page closes";
    EXPECT_EQ(content()->show(), 0) << "folded, as the page opened";
    EXPECT_TRUE(CGRectEqualToRect(button()->frame(), CGRectMake(0, 0, 50, 50)));
    runFor(4.1);
    runFor(2.1);
    EXPECT_NEAR(content()->view()->alpha(), 0.3, 0.01) << "idle, it fades";
}

TEST_F(TulmAssistantTest, TheServicePageOffersToCallTheHotlineAndCallsOnlyWhenAsked) {
    openAssistant("客服");
    EXPECT_EQ(pager()->viewControllers().front(), pager()->serviceViewController());
    saveScreenshot("assistant_service_page");
    const size_t opened = UIApplication::sharedApplication().openedURLs().size();
    ASSERT_TRUE(tap("拨打客服电话"));
    ASSERT_TRUE(m_views.visibleAlert());
    EXPECT_EQ(m_views.visibleAlert()->message(), "您确定要拨打电话？");
    ASSERT_TRUE(m_views.answerAlert("取消"));
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs().size(), opened);
    ASSERT_TRUE(tap("拨打客服电话"));
    ASSERT_TRUE(m_views.answerAlert("拨打"));
    ASSERT_EQ(UIApplication::sharedApplication().openedURLs().size(), opened + 1);
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs().back(), "tel://4008001234");
}

TEST_F(TulmAssistantTest, BindingSendsTheTypedNumberThenTheCodeWithTheToken) {
    openAssistant("账号");
    ASSERT_TRUE(tap("绑定手机"));
    BindPhoneViewController* page = pager()->accountController()->bindPhoneViewController();
    ASSERT_TRUE(page);
    saveScreenshot("phone_binding");
    // The second row's caption reads as the code button does: the button is tapped as itself.
    auto pressCode = [&](BindPhoneViewController* on) { return m_views.tap(on->verifyButton()); };
    ASSERT_TRUE(pressCode(page));
    EXPECT_TRUE(shows("请输入手机号"));
    runFor(1.1);
    typeInto(page->phoneNumberField(), "13912345678");
    ASSERT_TRUE(m_views.pressReturn());
    EXPECT_TRUE(page->verifyField()->isFirstResponder());
    ASSERT_TRUE(pressCode(page));
    EXPECT_FALSE(page->verifyButton()->isEnabled()) << "one request at a time";
    ASSERT_TRUE(runUntil([&] { return page->verifyButton()->currentTitle() == "60秒"; }));
    EXPECT_TRUE(page->verifyButton()->isEnabled());
    const devserver::PlatformService::Query asked = m_server.platform().received("user/bind_phone").back();
    EXPECT_EQ(asked.at("access_token"), m_token);
    EXPECT_EQ(asked.at("phone"), "13912345678");
    runFor(1.1);
    ASSERT_TRUE(tap("59秒"));
    runFor(0.3);
    EXPECT_EQ(sent("user/bind_phone"), 1u);

    typeInto(page->verifyField(), "999999");
    ASSERT_TRUE(tap("确定"));
    ASSERT_TRUE(runUntil([&] { return shows("验证码错误"); })) << "neither ok nor error: a wrong code";
    runFor(1.1);
    page->verifyField()->setText("");
    typeInto(page->verifyField(), m_server.platform().textMessages("13912345678").back());
    ASSERT_TRUE(tap("确定"));
    ASSERT_TRUE(runUntil([&] { return shows("绑定成功"); }));
    const devserver::PlatformService::Query bound = m_server.platform().received("user/active_phone").back();
    EXPECT_EQ(bound.count("phone"), 0u) << "the number is not sent with the code";
    EXPECT_EQ(m_server.platform().account(kUser)->phone, "13912345678");
    runFor(1.5);
    EXPECT_TRUE(shows("绑定成功")) << "the success stays two seconds";
    runFor(0.6);

    ASSERT_TRUE(tap("返回"));
    EXPECT_NE(pager()->accountController()->bindPhoneViewController(), page) << "the pages are made anew";
    runFor(0.1);
    ASSERT_TRUE(tap("绑定手机"));
    BindPhoneViewController* fresh = pager()->accountController()->bindPhoneViewController();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->verifyButton()->currentTitle(), "验证码");
    typeInto(fresh->phoneNumberField(), "abc");
    ASSERT_TRUE(pressCode(fresh));
    ASSERT_TRUE(runUntil([&] { return fresh->verifyButton()->currentTitle() == "60秒"; }));
    EXPECT_EQ(m_server.platform().received("user/bind_phone").back().at("access_token"), m_token);
}

TEST_F(TulmAssistantTest, ThePasswordChangeSendsBothDigestsAndSavesTheNewPassword) {
    openAssistant("账号");
    ASSERT_TRUE(tap("修改密码"));
    ChangePasswordViewController* page = pager()->accountController()->changePasswordController();
    ASSERT_TRUE(page);
    // The saved password, masked with the dots the new password's fields draw below it, at their size.
    UITextField sameLength(CGRectMake(0, 0, 100, 30));
    sameLength.setSecureTextEntry(true);
    sameLength.setText(kPassword);
    EXPECT_EQ(page->oldPasswordValue()->text(), sameLength.displayedText());
    EXPECT_EQ(page->oldPasswordValue()->font()->pointSize(), page->nowPasswordField()->font()->pointSize());
    saveScreenshot("password_change");
    typeInto(page->nowPasswordField(), "brandnew99");
    typeInto(page->nowConfirmPasswordField(), "brandnew99");
    saveScreenshot("password_change_typed");
    ASSERT_TRUE(tap("确定"));
    ASSERT_TRUE(runUntil([&] { return shows("修改成功"); }));
    const devserver::PlatformService::Query change = m_server.platform().received("user/change_password").back();
    EXPECT_EQ(change.at("access_token"), m_token);
    EXPECT_EQ(change.at("old_password"), md5HexDigest(kPassword));
    EXPECT_EQ(change.at("new_password"), md5HexDigest("brandnew99"));
    EXPECT_EQ(TulmSdkImp::sharedInstance()->passwordFor(kUser), std::optional<std::string>("brandnew99"));
    EXPECT_EQ(page->nowPasswordField()->text(), "");
    runFor(1.1);

    typeInto(page->nowPasswordField(), "again1234");
    typeInto(page->nowConfirmPasswordField(), "again1234");
    ASSERT_TRUE(tap("确定"));
    ASSERT_TRUE(runUntil([&] { return shows("修改成功"); })) << "a second change starts from the new password";
    EXPECT_EQ(m_server.platform().received("user/change_password").back().at("old_password"),
              md5HexDigest("brandnew99"));
    runFor(1.1);

    typeInto(page->nowPasswordField(), "abcdef");
    typeInto(page->nowConfirmPasswordField(), "abcdef");
    TulmSdkImp::sharedInstance()->addUser(kUser, "not-the-platform-one");
    ASSERT_TRUE(tap("确定"));
    ASSERT_TRUE(runUntil([&] { return shows("用户名或者密码错误"); })) << "the platform's refusal, translated";
    runFor(1.1);

    TulmSdkImp::sharedInstance()->removeUser(kUser);
    const size_t sent = m_server.platform().received("user/change_password").size();
    typeInto(page->nowPasswordField(), "abcdef");
    typeInto(page->nowConfirmPasswordField(), "abcdef");
    ASSERT_TRUE(tap("确定"));
    ASSERT_TRUE(runUntil([&] { return m_server.platform().received("user/change_password").size() > sent; }));
    EXPECT_EQ(m_server.platform().received("user/change_password").back().count("old_password"), 0u)
        << "no saved password, no old password field";
    ASSERT_TRUE(runUntil([&] { return shows("用户名或者密码错误"); }));
}

TEST(ChangePasswordRules, TheFirstBrokenRuleIsShown) {
    struct Case {
        const char* password;
        const char* confirmation;
        const char* message;
    } cases[] = {
        {"", "", "新密码不能为空"},
        {"abcdef", "", "确认密码不能为空"},
        {"abcde", "abcde", "新密码长度不合法"},
        {"abcdef", "abcdef", ""},
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", ""},
        {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", "新密码长度不合法"},
        {"Abcdef", "abcdef", "请确认两次密码输入是否一至"},
        {"密码密码密码", "密码密码密码", ""},
        {"!@#$%^", "!@#$%^", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangePasswordViewController::refusal(c.password, c.confirmation), c.message) << c.password;
    }
}

TEST(FloatButtonSnapping, ADropGoesToTheNearestEdgeByTheWindowsCurrentSize) {
    const CGSize screen = CGSizeMake(320, 480);
    struct Case {
        CGPoint drop;
        CGSize window;
        CGPoint centre;
    } cases[] = {
        {{30, 20}, {50, 50}, {25, 25}},         // too near the side for the top edge: the left edge
        {{160, 20}, {50, 50}, {160, 25}},       // the centre line counts as the left half: top edge
        {{240, 460}, {50, 50}, {240, 455}},     // bottom edge
        {{240, 460}, {145, 50}, {247.5, 455}},  // the open menu is too wide for it: right edge
        {{10, 470}, {50, 50}, {25, 455}},       // bottom-left corner
        {{310, 10}, {50, 50}, {295, 25}},       // top-right corner
        {{100, 200}, {50, 50}, {25, 200}},      // left edge
        {{250, 200}, {50, 50}, {295, 200}},     // right edge
        {{10, 5}, {50, 50}, {25, 25}},          // the left edge clamps at the top
        {{300, 478}, {50, 50}, {295, 455}},     // the right edge clamps at the bottom
    };
    for (const Case& c : cases) {
        const CGPoint centre = TulmWindowTouch::snappedCentre(c.drop, c.window, screen);
        EXPECT_EQ(centre.x, c.centre.x) << c.drop.x << "," << c.drop.y;
        EXPECT_EQ(centre.y, c.centre.y) << c.drop.x << "," << c.drop.y;
    }
}

TEST_F(TulmAssistantTest, ADraggedButtonFollowsTheFingerThenSlidesOntoTheEdge) {
    m_views.dragAt(CGPointMake(25, 35), CGPointMake(200, 300));
    runFor(0.3);
    EXPECT_EQ(centreOf(button()).x, 295);
    EXPECT_EQ(centreOf(button()).y, 300);
    EXPECT_EQ(content()->view()->alpha(), CGFloat(0.8));
    runFor(6.5);
    EXPECT_NEAR(content()->view()->alpha(), 0.3, 0.01);
}

TEST_F(TulmAssistantTest, TurningTheDeviceMovesTheButtonToTheHeldTopLeftCornerAndClosesTheMenu) {
    ASSERT_TRUE(tap("助手"));
    struct Case {
        UIDeviceOrientation orientation;
        CGRect frame;
        CGFloat angle;
    } cases[] = {
        {UIDeviceOrientationPortraitUpsideDown, CGRectMake(270, 430, 50, 50), 180},
        {UIDeviceOrientationLandscapeLeft, CGRectMake(270, 0, 50, 50), 90},
        {UIDeviceOrientationLandscapeRight, CGRectMake(0, 430, 50, 50), 270},
        {UIDeviceOrientationFaceUp, CGRectMake(0, 430, 50, 50), 270},
        {UIDeviceOrientationPortrait, CGRectMake(0, 0, 50, 50), 0},
    };
    for (const Case& c : cases) {
        UIDevice::currentDevice().setOrientation(c.orientation);
        EXPECT_TRUE(CGRectEqualToRect(button()->frame(), c.frame)) << c.orientation;
        EXPECT_EQ(content()->show(), 0);
        const CGAffineTransform t = content()->floatButton()->transform();
        EXPECT_NEAR(std::atan2(t.b, t.a) * 180 / M_PI + (c.angle > 180 ? 360 : 0), c.angle, 0.01) << c.orientation;
    }
}

}  // namespace
}  // namespace tulmtest

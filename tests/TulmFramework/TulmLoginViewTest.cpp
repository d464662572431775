#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Md5HexDigest.h"
#include "Network/HTTPRequestService.h"
#include "TulmAutoLoginView.h"
#include "TulmButton.h"
#include "TulmForgetAccount.h"
#include "TulmLoginView.h"
#include "TulmRegisterView.h"
#include "TulmTestSupport.h"
#include "TulmViewTestSupport.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIProgressHUD.h"
#include "UIKit/UIScreenLayer.h"

namespace {

// The login panels on a screen-sized view.
class LoginViewTest : public tulmtest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        ASSERT_TRUE(initSdk().success);
    }
    // The panel goes only once no request of it is out any more.
    void TearDown() override {
        SdkTest::TearDown();
        m_view.reset();
    }
    TulmLoginView& show() {
        m_view = std::make_unique<TulmLoginView>([this](const std::string& code) { m_code = code; }, [](int) {}, false);
        m_view->show(&m_parent);
        return *m_view;
    }
    TulmAutoLoginView* autoLogin() {
        for (UIView* child : m_view->subviews())
            if (auto* panel = dynamic_cast<TulmAutoLoginView*>(child)) return panel;
        return nullptr;
    }
    // Whether an indicator over the view or one of its descendants shows the text.
    static bool showsHud(UIView* view, const std::string& text) {
        if (auto* hud = dynamic_cast<UIProgressHUD*>(view); hud && hud->labelText() == text) return true;
        for (UIView* child : view->subviews())
            if (showsHud(child, text)) return true;
        return false;
    }
    bool flashed(const std::string& text) { return showsHud(&m_parent, text); }
    // Whether an indicator in sight over the view or one of its descendants shows the text.
    static bool hudInSight(UIView* view, const std::string& text) {
        if (view->isHidden()) return false;
        if (auto* hud = dynamic_cast<UIProgressHUD*>(view); hud && hud->labelText() == text) return true;
        for (UIView* child : view->subviews())
            if (hudInSight(child, text)) return true;
        return false;
    }
    static UIButton* buttonTitled(UIView* view, const std::string& title) {
        if (auto* button = dynamic_cast<UIButton*>(view); button && button->currentTitle() == title) return button;
        for (UIView* child : view->subviews())
            if (UIButton* found = buttonTitled(child, title)) return found;
        return nullptr;
    }
    // The automatic login of a saved account, switched away before its countdown ends.
    void switchAway() {
        ASSERT_NE(autoLogin(), nullptr);
        autoLogin()->cancelPressed();
    }

    UIView m_parent{CGRectMake(0, 0, 320, 480)};
    std::unique_ptr<TulmLoginView> m_view;
    std::optional<std::string> m_code;
};

TEST_F(LoginViewTest, ASavedAccountFillsTheFieldsAndLogsInAfterOneSecond) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    TulmLoginView& panel = show();
    EXPECT_EQ(panel.username()->text(), "demo");
    EXPECT_EQ(panel.password()->text(), "demo-pass");
    ASSERT_NE(autoLogin(), nullptr);
    EXPECT_EQ(autoLogin()->title()->text(), "剩下1秒自动登录游戏");
    runFor(0.9);
    EXPECT_EQ(received("oauth2/login"), 0u);
    ASSERT_TRUE(runFor(5, [&] { return m_code.has_value(); }));
    EXPECT_FALSE(m_code->empty());
    EXPECT_EQ(lastReceived("oauth2/login").at("password"), md5HexDigest("demo-pass"));
    EXPECT_EQ(TulmSdkImp::sharedInstance()->username(), std::string("demo"));
    EXPECT_TRUE(flashed("demo，欢迎归来"));
}

TEST_F(LoginViewTest, SwitchingAccountBeforeTheCountdownEndsSendsNothing) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    TulmLoginView& panel = show();
    switchAway();
    runFor(3);
    EXPECT_EQ(received("oauth2/login"), 0u);
    EXPECT_FALSE(m_code);
    EXPECT_EQ(panel.username()->text(), "demo");
}

TEST_F(LoginViewTest, FirstStartRegistersAnAccountAndLogsItIn) {
    show();
    ASSERT_NE(autoLogin(), nullptr);
    EXPECT_EQ(autoLogin()->title()->text(), "正在注册...");
    EXPECT_FALSE(autoLogin()->cancelButton()->isEnabled());
    ASSERT_TRUE(runFor(5, [&] { return m_code.has_value(); }));
    const std::string made = TulmSdkImp::sharedInstance()->defaultUsername();
    EXPECT_TRUE(m_server.platform().hasAccount(made));
    EXPECT_EQ(lastReceived("oauth2/login").at("username"), made);
    EXPECT_TRUE(flashed(made + "，欢迎归来"));
}

TEST_F(LoginViewTest, AFastRegistrationThatNeverGetsThroughLeavesEmptyFields) {
    TulmCommonApi::sharedInstance()->setBaseUrl(deadBaseUrl());
    TulmLoginView& panel = show();
    ASSERT_TRUE(runFor(30, [&] { return autoLogin() == nullptr; }));
    EXPECT_EQ(panel.username()->text(), "");
    EXPECT_FALSE(m_code);
}

TEST_F(LoginViewTest, TheLoginButtonRefusesEmptyFieldsAndShowsPlatformErrors) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    TulmLoginView& panel = show();
    switchAway();
    const struct {
        const char* username;
        const char* password;
        const char* message;
    } cases[] = {
        {"", "x", "用户名不能为空"},
        {"d", "", "密码不能为空"},
        {"nobody", "abc", "用户名不存在"},
        {"demo", "wrong", "用户名或者密码错误"},
    };
    for (const auto& c : cases) {
        panel.username()->setText(c.username);
        panel.password()->setText(c.password);
        panel.loginPressed();
        ASSERT_TRUE(runFor(5, [&] { return flashed(c.message); })) << c.message;
        EXPECT_FALSE(hudInSight(&m_parent, "正在登录中")) << c.message << ": the message takes the waiting one's place";
        runFor(1.5);
    }
    EXPECT_EQ(received("oauth2/login"), 2u);
    EXPECT_EQ(lastReceived("oauth2/login").at("password"), md5HexDigest("wrong"));
    EXPECT_FALSE(m_code);
}

TEST_F(LoginViewTest, AnUnknownErrorKeyShowsTheInternalErrorAndAStalledLoginTheNetworkNotice) {
    devserver::HttpServer canned;
    ASSERT_TRUE(canned.start());
    TulmCommonApi::sharedInstance()->setBaseUrl(canned.url("/"));
    devserver::HttpRoute route;
    route.body = "{\"error\":\"no_such_key\"}";
    canned.route("/oauth2/login", route);
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    TulmLoginView& panel = show();
    switchAway();
    panel.loginPressed();
    ASSERT_TRUE(runFor(5, [&] { return flashed("内部错误"); }));

    route.body = "{}";
    route.delayMs = 30000;
    canned.route("/oauth2/login", route);
    panel.loginPressed();
    EXPECT_TRUE(panel.isWaiting());
    runFor(5.5);
    EXPECT_FALSE(flashed("网络不太好，请重试！！！"));
    ASSERT_TRUE(runFor(1, [&] { return flashed("网络不太好，请重试！！！"); }));
    EXPECT_FALSE(panel.isWaiting());
    EXPECT_TRUE(panel.isLogining());
    canned.stop();
}

TEST_F(LoginViewTest, RegistrationHandsTheNewAccountToTheLoginPanel) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    TulmLoginView& panel = show();
    switchAway();
    panel.registerPressed();
    TulmRegisterView* form = nullptr;
    for (UIView* child : panel.subviews())
        if (auto* view = dynamic_cast<TulmRegisterView*>(child)) form = view;
    ASSERT_NE(form, nullptr);
    const std::string name = form->username()->text();
    EXPECT_EQ(name.rfind("Dravoyxa", 0), 0u);
    form->password()->setText("abc");
    form->normalPressed();
    ASSERT_TRUE(runFor(2, [&] { return flashed("密码长度为6到20位"); }));
    form->password()->setText("secret12");
    form->normalPressed();
    ASSERT_TRUE(runFor(5, [&] { return m_code.has_value(); }));
    EXPECT_TRUE(m_server.platform().hasAccount(name));
    EXPECT_EQ(lastReceived("oauth2/register").at("password"), md5HexDigest("secret12"));
    EXPECT_EQ(TulmSdkImp::sharedInstance()->defaultUsername(), name);
    EXPECT_EQ(TulmSdkImp::sharedInstance()->passwordFor(name), "secret12");
}

// The recovery link puts a new chooser of the ways over the panel, on the panel's parent; its back
// button returns to the panel, still open.
TEST_F(LoginViewTest, TheRecoveryLinkOpensANewChooserOverThePanelEachTime) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    TulmLoginView& panel = show();
    switchAway();
    runFor(1);
    UIButton* link = buttonTitled(&panel, "点击这里找回");
    ASSERT_NE(link, nullptr);
    link->sendActionsForControlEvents(UIControlEventTouchUpInside);
    TulmForgetAccount* chooser = panel.recoveryChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->superview(), &m_parent);
    EXPECT_EQ(m_parent.subviews().back(), chooser) << "the chooser lies over the login panel";
    chooser->back();
    runFor(1);
    EXPECT_EQ(chooser->superview(), nullptr);
    EXPECT_EQ(panel.superview(), &m_parent);
    EXPECT_EQ(received("user/cp_phone"), 0u);
    link->sendActionsForControlEvents(UIControlEventTouchUpInside);
    ASSERT_NE(panel.recoveryChooser(), nullptr);
    EXPECT_NE(panel.recoveryChooser(), chooser) << "a new chooser for each press";
    EXPECT_EQ(panel.recoveryChooser()->superview(), &m_parent);
}

// Each test runs in a process of its own, so the SDK object's login view starts afresh.
TEST_F(LoginViewTest, ASecondLoginShowsTheSameViewAndLogoutShowsANewOne) {
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    tulmtest::Outcome notLoggedIn;
    sdk->logout(&m_parent, notLoggedIn.onSuccess(), notLoggedIn.onFailed());
    ASSERT_TRUE(notLoggedIn.failed);
    EXPECT_EQ(*notLoggedIn.failed, tulm::kNotLoggedIn);
    EXPECT_EQ(received("oauth2/logout"), 0u);

    sdk->addUser("demo", "demo-pass");
    std::vector<std::string> first, second;
    sdk->login(
        &m_parent, false, [&](const std::optional<std::string>& code) { first.push_back(*code); }, nullptr);
    TulmLoginView* view = sdk->loginView();
    sdk->login(
        &m_parent, false, [&](const std::optional<std::string>& code) { second.push_back(*code); }, nullptr);
    EXPECT_EQ(sdk->loginView(), view);
    ASSERT_TRUE(runFor(5, [&] { return !first.empty(); }));
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(sdk->username(), std::string("demo"));

    tulmtest::Outcome again;
    sdk->logout(&m_parent, again.onSuccess(), again.onFailed());
    ASSERT_TRUE(runFor(5, [&] { return sdk->currentLoginView() != view; }));
    EXPECT_FALSE(sdk->username());
    EXPECT_EQ(lastReceived("oauth2/logout").at("username"), "demo");
    ASSERT_TRUE(runFor(5, [&] { return again.success.has_value(); }));  // the new view's automatic login
    EXPECT_EQ(first.size(), 1u);
}

}  // namespace

namespace tulmtest {
namespace {

// The login panel in a window, driven by taps.
class LoginPanelOnScreenTest : public SdkViewTest {
protected:
    void SetUp() override {
        SdkViewTest::SetUp();
        m_panel.show(m_root.view());
        ASSERT_TRUE(tap("切换账号"));
        runFor(1);
    }
    TulmLoginView m_panel{[](const std::string&) {}, [](int) {}, false};
};

// Each field's text starts a gap after the icon before it, never against it.
TEST_F(LoginPanelOnScreenTest, TheFieldsTextStandsClearOfItsIcon) {
    for (UITextField* field : {m_panel.username(), m_panel.password()}) {
        ASSERT_NE(field->leftView(), nullptr);
        // The icon is the left view itself or the picture it holds.
        const UIView* holder = field->leftView();
        const CGRect icon = holder->subviews().empty() ? holder->bounds() : holder->subviews().front()->frame();
        const CGFloat iconRight = holder->frame().origin.x + icon.origin.x + icon.size.width;
        EXPECT_GE(field->textRectForBounds(field->bounds()).origin.x - iconRight, 4) << field->placeholder();
    }
}

// A tap on the panel beside the fields closes the keyboard of whichever field has it; the
// panel's buttons still take their taps.
TEST_F(LoginPanelOnScreenTest, ATapOnThePanelClosesTheKeyboardOfEitherField) {
    saveScreenshot("login_panel");
    for (UITextField* field : {m_panel.username(), m_panel.password()}) {
        ASSERT_TRUE(typeInto(field, "x"));
        ASSERT_TRUE(field->isFirstResponder());
        ASSERT_TRUE(tap("忘记密码？"));
        EXPECT_FALSE(field->isFirstResponder());
        EXPECT_FALSE(m_panel.username()->isEditing());
        EXPECT_FALSE(m_panel.password()->isEditing());
    }
    m_panel.username()->setText("");
    ASSERT_TRUE(tap("一键登录"));
    EXPECT_TRUE(shows("用户名不能为空")) << "the login button still answers";
}

// The registration form covers the login panel it opens over with its own background: where the
// login panel's recovery line lies under the form, between the form's fields and buttons, the
// form's plain background shows and none of that line shows through.
TEST_F(LoginPanelOnScreenTest, TheRegistrationFormHidesThePanelUnderIt) {
    UIView* hint = m_views.find("忘记密码？");
    ASSERT_NE(hint, nullptr);
    const CGRect under = m_window.convertRectFromView(hint->bounds(), hint);
    ASSERT_TRUE(tap("快速注册"));
    runFor(1);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(UIScreenLayer::render(640, 960, rgba));
    const CGFloat scale = 2;
    const auto pixel = [&](int x, int y) {
        const size_t at = (size_t(y) * 640 + size_t(x)) * 4;
        return std::array<int, 3>{rgba[at], rgba[at + 1], rgba[at + 2]};
    };
    const int left = int(under.origin.x * scale), top = int(under.origin.y * scale);
    const int right = int((under.origin.x + under.size.width) * scale);
    const int bottom = int((under.origin.y + under.size.height) * scale);
    const std::array<int, 3> ground = pixel(left, top);
    int differing = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::array<int, 3> seen = pixel(x, y);
            differing +=
                std::abs(seen[0] - ground[0]) + std::abs(seen[1] - ground[1]) + std::abs(seen[2] - ground[2]) > 24;
        }
    EXPECT_EQ(differing, 0) << "the login panel's recovery line shows through the registration form";
}

// The registration form opened from the panel shows the platform's logo at its top.
TEST_F(LoginPanelOnScreenTest, TheRegistrationFormShowsTheLogo) {
    ASSERT_TRUE(tap("快速注册"));
    runFor(1);
    TulmRegisterView* form = nullptr;
    for (UIView* child : m_panel.subviews())
        if (auto* view = dynamic_cast<TulmRegisterView*>(child)) form = view;
    ASSERT_NE(form, nullptr);
    saveScreenshot("registration_panel");
    const UIImageView* logo = nullptr;
    for (UIView* child : form->alertContentContainer()->subviews())
        if (auto* image = dynamic_cast<UIImageView*>(child); image && image->image()) logo = image;
    ASSERT_NE(logo, nullptr);
    std::shared_ptr<UIImage> shipped =
        UIImage::imageWithContentsOfFile(m_dir.file("bundle/harnviksdkresources.bundle/harnvik_Dravo_logo.png"));
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(CGImageGetWidth(logo->image()), CGImageGetWidth(shipped->CGImage()))
        << "the logo picture of the resource folder";
}

}  // namespace
}  // namespace tulmtest

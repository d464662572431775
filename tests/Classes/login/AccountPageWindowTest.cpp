// The publisher-account pages played through the window: clicks, keys and typed text go into the
// queue the platform layer reads, on the assembled client against the demo world.
#include <gtest/gtest.h>

#include "ClientStartTest.h"

#include "AccountPage.h"
#include "CreateAccountPage.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GUI/CCEditBox/CCEditBoxImplIOS.h"
#include "GUI/CCEditBox/EditBoxImplIOS.h"
#include "LoginHandler.h"
#include "LoadingPage.h"
#include "LoginPage.h"
#include "MessageDispatcher.h"
#include "testsupport/NativeViews.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "base/net/NetManager.h"
#include "cocoa/CCArray.h"
#include "sprite_nodes/CCSprite.h"
#include "Foundation/NSUserDefaults.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UITextField.h"
#include "platform/ios/CCUserDefault.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "tools/CCSceneBase.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace engine;
using engine::extension::CCEditBox;
using engine::extension::CCEditBoxImplIOS;
using testsupport::UIDriver;

const char kDemoMail[] = "demo@cardgame.local";

UITextField* nativeField(CCEditBox* box) {
    return static_cast<CCEditBoxImplIOS*>(box->getImpl())->systemControl()->textField();
}

// The contrast of two colours as the web's accessibility rules measure it, from 1 to 21.
double contrast(double r1, double g1, double b1, double r2, double g2, double b2) {
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto luminance = [&](double r, double g, double b) {
        return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    };
    const double a = luminance(r1, g1, b1) + 0.05;
    const double b = luminance(r2, g2, b2) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// The panel the layout draws first, behind the box.
CCNode* panelBehind(CCEditBox* box) {
    CCArray* siblings = box->getParent()->getChildren();
    for (unsigned i = 0; i < siblings->count(); ++i)
        if (auto* sprite = dynamic_cast<CCSprite*>(siblings->objectAtIndex(i))) return sprite;
    return nullptr;
}

class AccountPageWindowTest : public logintest::ClientStartTest {
protected:
    // The login page's account row, clicked.
    AccountPage* openAccountPage() {
        loginPage = testsupport::awaitLoginPage(driver);
        if (!loginPage || !driver.tapOnWindow(driver.findByMember("m_pSpriteBG1"))) return nullptr;
        return dynamic_cast<AccountPage*>(loginPage->getChildByTag(LoginPage::kAccountPageTag));
    }
    bool clickText(const std::string& text) { return driver.tapOnWindow(driver.findByText(text)); }
    // A click on the box, then the text typed on the keyboard.
    void clickAndType(CCEditBox* box, const std::string& text) {
        ASSERT_TRUE(driver.tapOnWindow(box)) << driver.lastError();
        ASSERT_TRUE(nativeField(box)->isFirstResponder()) << "a click on the box starts editing it";
        ASSERT_TRUE(driver.typeOnWindow(text)) << driver.lastError();
    }
    bool runningSceneIs(const char* name) {
        auto* scene = dynamic_cast<CCSceneBase*>(driver.runningScene());
        return scene && scene->getSceneName() && std::string(scene->getSceneName()) == name;
    }

    LoginPage* loginPage = nullptr;
};

// Return in the e-mail field goes on to the password field (and does not recurse between the two
// fields until the stack runs out); the demo account then logs in and enters the game.
TEST_F(AccountPageWindowTest, TheDemoAccountLogsInByTypingAndGoesOnToTheHomePage) {
    AccountPage* page = openAccountPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    clickAndType(page->getMailBox(), kDemoMail);
    ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
    EXPECT_STREQ(page->getMailBox()->getText(), kDemoMail);
    EXPECT_FALSE(page->getMailBox()->getImpl()->isEditing());
    ASSERT_TRUE(nativeField(page->getPasswordBox())->isFirstResponder()) << "return moves on to the password";
    EXPECT_TRUE(page->getPasswordBox()->getImpl()->isEditing());

    ASSERT_TRUE(driver.typeOnWindow(testsupport::DevServerFixture::demoPassword())) << driver.lastError();
    EXPECT_STREQ(page->getMailBox()->getText(), kDemoMail) << "the typing went to the password";
    EXPECT_STREQ(page->getPasswordBox()->getText(), testsupport::DevServerFixture::demoPassword());
    ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "return in the password ends editing";

    ASSERT_TRUE(clickText("Log in")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return loginPage->getChildByTag(LoginPage::kAccountPageTag) == nullptr; },
                                 "the account page closed by the login"));
    EXPECT_EQ(loginPage->getAccountName(), kDemoMail);
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pEnterGameBtn"))) << driver.lastError();
    EXPECT_TRUE(testsupport::awaitHomePage(driver)) << driver.lastError();
}

// The account page holds the login page's menu while it is open; its back button closes it and
// gives the menu back.
TEST_F(AccountPageWindowTest, BackClosesThePageAndGivesTheLoginMenuBack) {
    ASSERT_NE(openAccountPage(), nullptr) << driver.lastError();
    EXPECT_FALSE(loginPage->isMenuEnabled());
    ASSERT_TRUE(clickText("Back")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return loginPage->getChildByTag(LoginPage::kAccountPageTag) == nullptr; },
                                 "the account page closed"));
    EXPECT_TRUE(loginPage->isMenuEnabled());
}

// On the account creation form: a click on another field takes the focus and the typing there; a
// click beside the fields ends editing and leaves each text in its box.
TEST_F(AccountPageWindowTest, AClickMovesTheFocusToAnotherFieldAndOutsideEndsEditing) {
    ASSERT_NE(openAccountPage(), nullptr) << driver.lastError();
    ASSERT_TRUE(clickText("New account")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return runningSceneIs("CreateAccountPage"); }, "the account creation page"));
    auto* form = dynamic_cast<CreateAccountPage*>(driver.runningScene()->getChildByTag(SceneManager::kMainLayerTag));
    ASSERT_NE(form, nullptr);
    CCEditBox* mail = form->getEditBox(CreateAccountPage::kInputBoxIndexMail);
    CCEditBox* password = form->getEditBox(CreateAccountPage::kInputBoxIndexPasswd);

    clickAndType(mail, "new@cardgame.local");
    clickAndType(password, "secret");
    EXPECT_STREQ(mail->getText(), "new@cardgame.local");
    EXPECT_STREQ(password->getText(), "secret");
    EXPECT_FALSE(mail->getImpl()->isEditing());

    ASSERT_TRUE(clickText("New account")) << driver.lastError();  // the form's title
    EXPECT_EQ(UIResponder::firstResponder(), nullptr);
    EXPECT_FALSE(UIKeyboard::shared().isShown());
    EXPECT_FALSE(password->getImpl()->isEditing());
    EXPECT_TRUE(nativeField(password)->isHidden());
    ASSERT_TRUE(driver.typeOnWindow("x")) << driver.lastError();
    EXPECT_STREQ(mail->getText(), "new@cardgame.local") << "no field takes typing after editing ended";
    EXPECT_STREQ(password->getText(), "secret");
}

// Each box lies on the panel, its native field covers it on the window and the typed text stands
// out from the box under it.
TEST_F(AccountPageWindowTest, EachFieldLiesOnItsBoxAndItsTextIsReadable) {
    AccountPage* page = openAccountPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    const CGFloat scale = UIScreen::mainScreen()->scale();
    for (CCEditBox* box : {page->getMailBox(), page->getPasswordBox()}) {
        clickAndType(box, "abc");
        const CCRect onWindow = driver.pixelRectOnWindow(box);
        const CCRect panel = driver.pixelRectOnWindow(panelBehind(box));
        EXPECT_TRUE(panel.containsPoint(onWindow.origin) &&
                    panel.containsPoint(CCPoint(onWindow.getMaxX(), onWindow.getMaxY())))
            << "the box lies on the panel";
        const CGRect frame = testsupport::NativeViews::frameOnScreen(nativeField(box));
        EXPECT_NEAR(frame.origin.x * scale, onWindow.origin.x, 1);
        EXPECT_NEAR(frame.origin.y * scale, onWindow.origin.y, 1);
        EXPECT_NEAR(frame.size.width * scale, onWindow.size.width, 1);
        EXPECT_NEAR(frame.size.height * scale, onWindow.size.height, 1);

        // The box's own colour, at its left edge beside the text.
        const uint32_t under = driver.presentedColourAt(CGPointMake(frame.origin.x + 2, frame.origin.y + 2));
        const UIColorRGBA text = nativeField(box)->textColor();
        EXPECT_GE(contrast(text.red, text.green, text.blue, (under >> 24) / 255.0, ((under >> 16) & 255) / 255.0,
                           ((under >> 8) & 255) / 255.0),
                  3.0)
            << "text colour against 0x" << std::hex << under;
    }
}

}  // namespace

namespace {

// A wrong or cut password, typed as a player types it: the account service's refusal is told on
// the page, the loading page is gone and the account page stays for another try.
TEST_F(AccountPageWindowTest, AWrongOrCutPasswordIsToldAndThePageStays) {
    AccountPage* page = openAccountPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    const std::string password = testsupport::DevServerFixture::demoPassword();
    // A wrong one, one short of the right one, and one past the box's ten characters, which the box
    // cuts to "demo-pass-".
    for (const std::string& typed :
         {std::string("wrong-pass"), password.substr(0, password.size() - 1), password + "-extra"}) {
        ASSERT_TRUE(driver.typeIntoBox(page->getMailBox(), kDemoMail)) << driver.lastError();
        ASSERT_TRUE(driver.typeIntoBox(page->getPasswordBox(), typed)) << driver.lastError();
        EXPECT_EQ(std::string(page->getPasswordBox()->getText()), typed.substr(0, 10));
        ASSERT_TRUE(clickText("Log in")) << driver.lastError();
        EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("Wrong account or password.") != nullptr; },
                                     "the refusal told"))
            << typed << ": " << driver.lastError();
        EXPECT_TRUE(driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "no loading page"));
        EXPECT_EQ(loginPage->getChildByTag(LoginPage::kAccountPageTag), page) << "the page stays";
        ASSERT_TRUE(driver.step(200));
    }
}

}  // namespace

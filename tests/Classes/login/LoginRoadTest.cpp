// The login road as a player walks it, in the client started in-process against the demo world:
// the loading scene's login page, the publisher account pages, the token, the game server and the
// role.
#include <gtest/gtest.h>

#include <functional>

#include "ClientStartTest.h"
#include "NotificationIds.h"

#include "AccountPage.h"
#include "CCDirector.h"
#include "CreateAccountPage.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GameConfig.h"
#include "LoadingPage.h"
#include "LoginHandler.h"
#include "LoginLanguage.h"
#include "LoginPage.h"
#include "MessageDispatcher.h"
#include "base/net/NetManager.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "PlatformHandlerVantro.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "ServerListPage.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "Foundation/NSUserDefaults.h"
#include "LocalSetting.h"
#include "Security/SecKeychain.h"
#include "platform/ios/CCUserDefault.h"
#include "tools/CCSceneBase.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace engine;
using testsupport::UIDriver;

struct Heard : ObserverProtocol {
    std::vector<int> ids;
    Heard() { NotificationManager::getInstance()->addObserver(this); }
    ~Heard() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override { ids.push_back(message->id); }
    bool has(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

std::string loginText(unsigned id) { return login::LoginLanguage::getInstance()->getText(id); }

class LoginRoadTest : public logintest::ClientStartTest {
protected:
    explicit LoginRoadTest(const devserver::WorldSwitches& switches = devserver::WorldSwitches())
        : ClientStartTest(switches) {}

    // The loading scene runs its start-up steps and puts the login page in its place.
    LoginPage* openLoginPage() { return testsupport::awaitLoginPage(driver); }
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
    bool tapText(const std::string& text) { return driver.tap(driver.findByText(text)); }
    bool tipShown(const std::string& text) {
        return driver.stepUntil([&] { return driver.findByText(text) != nullptr; }, "the tip \"" + text + "\"");
    }
    void typeInto(extension::CCEditBox* box, const std::string& text) {
        ASSERT_TRUE(driver.typeIntoBox(box, text)) << driver.lastError();
    }
    bool runningSceneIs(const char* name) {
        CCSceneBase* scene = dynamic_cast<CCSceneBase*>(driver.runningScene());
        return scene && scene->getSceneName() && std::string(scene->getSceneName()) == name;
    }
    bool gameServerGot(uint32_t command) {
        for (const devserver::Frame& frame : world.server().game().received())
            if (frame.command == command) return true;
        return false;
    }
};

TEST_F(LoginRoadTest, AFreshPlayerRegistersAnAccountAndIsAskedForARole) {
    Heard heard;
    LoginPage* page = openLoginPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    EXPECT_EQ(label("m_pLabelAccount"), "Tap to log in");  // no saved account: the layout's text
    EXPECT_EQ(label("m_pLabelServer"), "Demo Realm");
    EXPECT_EQ(label("m_pVersion").rfind("v ", 0), 0u);

    // Enter without an account: only the tip.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pEnterGameBtn"))) << driver.lastError();
    EXPECT_TRUE(tipShown(loginText(910202))) << driver.lastError();
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
    EXPECT_EQ(world.server().web().hits("/platform/login"), 0);

    // The account button opens the publisher account page over the disabled menu.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSpriteBG1"))) << driver.lastError();
    ASSERT_NE(dynamic_cast<AccountPage*>(page->getChildByTag(LoginPage::kAccountPageTag)), nullptr);
    EXPECT_FALSE(page->isMenuEnabled());
    ASSERT_TRUE(tapText("New account")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return runningSceneIs("CreateAccountPage"); }, "the account creation page"));
    CreateAccountPage* form =
        dynamic_cast<CreateAccountPage*>(driver.runningScene()->getChildByTag(SceneManager::kMainLayerTag));
    ASSERT_NE(form, nullptr);

    ASSERT_TRUE(tapText("Create")) << driver.lastError();
    EXPECT_TRUE(tipShown(loginText(910101))) << driver.lastError();

    typeInto(form->getEditBox(CreateAccountPage::kInputBoxIndexMail), "fresh.newcomer@cardgame.local");
    typeInto(form->getEditBox(CreateAccountPage::kInputBoxIndexPasswd), "abcdefghijkl");
    EXPECT_STREQ(form->getEditBox(CreateAccountPage::kInputBoxIndexPasswd)->getText(), "abcdefghij");
    ASSERT_TRUE(tapText("Create")) << driver.lastError();
    EXPECT_TRUE(tipShown(loginText(910104))) << driver.lastError();
    typeInto(form->getEditBox(CreateAccountPage::kInputBoxIndexConfirmPasswd), "abcdefghij");
    ASSERT_TRUE(tapText("Create")) << driver.lastError();
    EXPECT_TRUE(LoadingPage::getInstance()->isShown());

    // Registered: back on the login page with the new account, not logged in.
    ASSERT_TRUE(
        driver.stepUntil([&] { return page->getAccountName() == "fresh.newcomer@cardgame.local"; }, "the new account"));
    ASSERT_TRUE(
        driver.stepUntil([&] { return page->getParent() && driver.runningScene() == page->getParent()->getParent(); },
                         "the login scene"));
    EXPECT_EQ(page->getChildByTag(LoginPage::kAccountPageTag), nullptr);
    EXPECT_TRUE(page->isMenuEnabled());
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
    EXPECT_EQ(label("m_pLabelAccount"), "fresh.newcomer@cardgame.local");
    // A long address ends inside its row, not across the row's edge.
    const engine::CCRect name = driver.pixelRectOnWindow(driver.findByMember("m_pLabelAccount"));
    const engine::CCRect row = driver.pixelRectOnWindow(driver.findByMember("m_pSpriteBG1"));
    EXPECT_LE(name.getMaxX(), row.getMaxX()) << "the account's name runs past its row";
    const std::string query = world.server().web().lastQuery("/platform/register");
    EXPECT_NE(query.find("phone=&"), std::string::npos) << query;
    EXPECT_NE(query.find("game_id=81000000"), std::string::npos) << query;
    ASSERT_NE(world.world().findAccountByEmail("fresh.newcomer@cardgame.local"), nullptr);
    EXPECT_EQ(world.world().findAccountByEmail("fresh.newcomer@cardgame.local")->password, "abcdefghij");
    EXPECT_EQ(world.server().web().hits("/platform/login"), 0);
    EXPECT_EQ(world.server().web().hits("/web/login.php"), 0);
    ASSERT_TRUE(driver.step(2));
    ASSERT_TRUE(driver.saveFrame(screenshot("loginpage.png"))) << driver.lastError();

    // Enter: the account service's login, the token, the game server; the account has no role: role
    // creation, or first the opening animation that leads to it (by the package's source).
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pEnterGameBtn"))) << driver.lastError();
    EXPECT_TRUE(LoadingPage::getInstance()->isShown());
    ASSERT_TRUE(driver.stepUntil([&] { return heard.has(kOpenRoleCreation) || heard.has(kOpenOpeningAnimation); },
                                 "role creation"));
    EXPECT_EQ(world.server().web().hits("/platform/login"), 1);
    EXPECT_EQ(world.server().web().hits("/web/login.php"), 1);
    EXPECT_TRUE(gameServerGot(brel::ID_C2S_Login));
    EXPECT_TRUE(LoginHandler::getInstance()->isLoggedIn());
}

}  // namespace

namespace {

// An account the home cannot keep (its keychain item, or the keychain's key, replaced by a
// directory) is told as such at enter, not as if no account had been given.
TEST_F(LoginRoadTest, AnAccountTheHomeCannotKeepIsToldAsSuch) {
    const SecKeychain keychain = SecKeychain::standard();
    for (const std::string& damaged :
         {keychain.itemPath(LocalSetting::kKeychainService, LocalSetting::getKeyName(LocalSetting::kPassword)),
          keychain.directory() + "/key"}) {
        SCOPED_TRACE(damaged);
        std::filesystem::remove_all(keychain.directory());
        std::filesystem::create_directories(damaged);
        EXPECT_FALSE(PlatformHandlerVantro::saveAccount(testsupport::DevServerFixture::demoUuid(),
                                                        "demo@cardgame.local",
                                                        testsupport::DevServerFixture::demoPassword()));
    }
    ASSERT_NE(openLoginPage(), nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pEnterGameBtn"))) << driver.lastError();
    EXPECT_TRUE(tipShown(loginText(910204))) << driver.lastError();
    EXPECT_EQ(driver.findByText(loginText(910202)), nullptr);
    EXPECT_EQ(world.server().web().hits("/platform/login"), 0);
    std::filesystem::remove_all(keychain.directory());
}

// A player who logged in before: the saved account shows on the page and enter goes into the game.
TEST_F(LoginRoadTest, TheSavedAccountGoesStraightIntoTheGame) {
    PlatformHandlerVantro::saveAccount(testsupport::DevServerFixture::demoUuid(), "demo@cardgame.local",
                                       testsupport::DevServerFixture::demoPassword());
    LoginPage* page = openLoginPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    EXPECT_EQ(label("m_pLabelAccount"), "demo@cardgame.local");
    // The account page opened from it shows the same account, ready for its password.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSpriteBG1"))) << driver.lastError();
    auto* account = dynamic_cast<AccountPage*>(page->getChildByTag(LoginPage::kAccountPageTag));
    ASSERT_NE(account, nullptr);
    EXPECT_STREQ(account->getMailBox()->getText(), "demo@cardgame.local");
    std::function<bool(engine::CCNode*)> shows = [&](engine::CCNode* node) {
        if (UIDriver::labelText(node) == "demo@cardgame.local" && UIDriver::isShown(node)) return true;
        engine::CCArray* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (shows(static_cast<engine::CCNode*>(children->objectAtIndex(i)))) return true;
        return false;
    };
    EXPECT_TRUE(shows(account->getMailBox())) << "the field shows the account";
    EXPECT_STREQ(account->getPasswordBox()->getText(), "");
    ASSERT_TRUE(tapText("Back")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->isMenuEnabled(); }, "the login page again"));
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pEnterGameBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return LoginHandler::getInstance()->getSelectedRoleId() == 10001; },
                                 "the demo role selected"));
    EXPECT_TRUE(gameServerGot(brel::ID_C2S_Select));
    EXPECT_EQ(world.server().web().hits("/platform/register"), 0);
    EXPECT_NE(world.server().web().lastQuery("/platform/login").find("uuid=8F3A2C10"), std::string::npos);

    // Straight into the game: no opening, no hero selection, the home page with the role's name.
    ASSERT_TRUE(testsupport::awaitHomePage(driver)) << driver.lastError();
    EXPECT_FALSE(gameServerGot(brel::ID_C2S_Create));
    EXPECT_EQ(label("name"), world.world().state<brel::S2C_GetRole>().role().name());

    // The session goes with the run: a client started next in the process keeps alive a login of
    // its own, with a token and a role of its own.
    ASSERT_TRUE(LoginHandler::getInstance()->isKeepAliveScheduled());
    driver.stop();
    EXPECT_FALSE(LoginHandler::getInstance()->isKeepAliveScheduled());
    EXPECT_FALSE(LoginHandler::getInstance()->isTokenReceived());
    EXPECT_FALSE(LoginHandler::getInstance()->isLoggedIn());
    EXPECT_EQ(LoginHandler::getInstance()->getSelectedRoleId(), -1);
}

// The server row opens the list, its signs alike in size; choosing the other server shows it and
// closes the list.
TEST_F(LoginRoadTest, TheServerListChoosesTheServer) {
    LoginPage* page = openLoginPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSpriteBG2"))) << driver.lastError();
    ServerListPage* list = dynamic_cast<ServerListPage*>(page->getChildByTag(LoginPage::kServerListTag));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(page->isMenuEnabled());
    ASSERT_TRUE(driver.step(2));
    // Fresh: no recent server, the list's first offered in the second entry; one row of two.
    EXPECT_FALSE(list->getRecentButton(0)->isVisible());
    EXPECT_EQ(UIDriver::labelText(list->getRecentLabel(1)), "Demo Realm");
    // The lone entry stands in the middle of the panel, under its title.
    const auto middle = [&](engine::CCNode* node) {
        const engine::CCRect box = driver.pixelRectOnWindow(node);
        return box.getMinX() + box.size.width / 2;
    };
    const float panel = middle(list->getRootNode()->getChildByTag(ServerListPage::kPanelTag));
    EXPECT_NEAR(middle(list->getRecentButton(1)), panel, 12.0f);
    EXPECT_NEAR(middle(list->getRecentLabel(1)), panel, 12.0f);
    // The recent entry's sign is the size of the same sign on the rows below.
    const engine::CCRect recentSign = driver.pixelRectOnWindow(driver.findByMember("m_pSpriteRecentServerState2"));
    const engine::CCRect rowSign = driver.pixelRectOnWindow(driver.findByMember("m_pSpriteServerState1"));
    EXPECT_GT(rowSign.size.width, 0.0f);
    EXPECT_NEAR(recentSign.size.width, rowSign.size.width, 1.0f);
    EXPECT_NEAR(recentSign.size.height, rowSign.size.height, 1.0f);
    ASSERT_TRUE(driver.saveFrame(screenshot("serverlist.png"))) << driver.lastError();
    ASSERT_TRUE(tapText("Quiet Realm")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getChildByTag(LoginPage::kServerListTag) == nullptr; },
                                 "the list to close"));
    EXPECT_EQ(label("m_pLabelServer"), "Quiet Realm");
    EXPECT_EQ(GameConfig::getInstance()->getDefaultServerIdValue(), 2);
    EXPECT_TRUE(page->isMenuEnabled());

    // A tap outside the panel closes the list without a change.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSpriteBG2"))) << driver.lastError();
    ASSERT_NE(page->getChildByTag(LoginPage::kServerListTag), nullptr);
    driver.tapAt(CCPoint(10, 10));
    ASSERT_TRUE(driver.step());
    EXPECT_EQ(page->getChildByTag(LoginPage::kServerListTag), nullptr);
    EXPECT_EQ(label("m_pLabelServer"), "Quiet Realm");
    EXPECT_TRUE(page->isMenuEnabled());
}

}  // namespace

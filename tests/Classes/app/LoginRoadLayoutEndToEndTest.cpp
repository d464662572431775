// The road a new player walks before the home page, checked by the layout check as the player
// meets it: the loading scene while it reads the tables, the login page, the account page and the
// new-account form with its fields filled in. Their screenshots and the report go beside the pages'
// gallery, in the build's screenshots/road/.
#include <gtest/gtest.h>

#include "AccountPage.h"
#include "CreateAccountPage.h"
#include "GLES/PresentedFrame.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"
#include "testsupport/UIDriver.h"
#include "tools/CCSceneBase.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

class LoginRoadLayoutEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(gallery);
        ASSERT_TRUE(world.start()) << world.error();
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }
    // The picture of what is on screen and the check of it, under this name.
    // A page laid over another (the account page over the login page) is checked on its own,
    // with the page under it as what is drawn behind.
    void checkShown(const std::string& name, engine::CCNode* page = nullptr) {
        ASSERT_TRUE(driver.step(10));
        ASSERT_TRUE(driver.saveFrame(gallery + "/" + name + ".png")) << driver.lastError();
        for (const testsupport::LayoutFinding& finding :
             page ? layout.checkUnder(page, name) : layout.checkRunningScene(name))
            ADD_FAILURE() << finding.line();
    }
    bool awaitScene(const char* name) {
        return driver.stepUntil(
            [&] {
                auto* scene = dynamic_cast<CCSceneBase*>(driver.runningScene());
                return scene && scene->getSceneName() && std::string(scene->getSceneName()) == name &&
                       scene->getChildByTag(SceneManager::kMainLayerTag);
            },
            name);
    }

    const std::string gallery = TestPaths::binaryDir() + "/screenshots/road";
    TempDirectory home;
    testsupport::DevServerFixture world;
    testsupport::UIDriver driver;
    testsupport::LayoutCheck layout{driver};
};

TEST_F(LoginRoadLayoutEndToEndTest, TheLoadingLoginAndAccountPagesAreLaidOutCleanly) {
    ASSERT_TRUE(testsupport::awaitLoadingTables(driver)) << driver.lastError();
    checkShown("loading");
    ASSERT_TRUE(testsupport::awaitLoginPage(driver)) << driver.lastError();
    checkShown("login");
    const PresentedFrame* loginFrame = driver.redrawnFrame();
    ASSERT_NE(loginFrame, nullptr);
    const uint32_t loginBackdrop = loginFrame->pixel(20, 100);

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSpriteBG1"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("New account"); }, "the account page"))
        << driver.lastError();
    engine::CCNode* accountPage = driver.findByText("New account");
    while (accountPage && !dynamic_cast<AccountPage*>(accountPage)) accountPage = accountPage->getParent();
    ASSERT_NE(accountPage, nullptr);
    checkShown("account", accountPage);

    ASSERT_TRUE(driver.tap(driver.findByText("New account"))) << driver.lastError();
    ASSERT_TRUE(awaitScene("CreateAccountPage")) << driver.lastError();
    checkShown("new-account");
    // Around its panel the form shows the login page's backdrop, not a black screen.
    const PresentedFrame* formFrame = driver.redrawnFrame();
    ASSERT_NE(formFrame, nullptr);
    EXPECT_EQ(formFrame->pixel(20, 100), loginBackdrop);
    auto* form = dynamic_cast<CreateAccountPage*>(driver.runningScene()->getChildByTag(SceneManager::kMainLayerTag));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(driver.typeIntoBox(form->getEditBox(CreateAccountPage::kInputBoxIndexMail), "new@demo.example"));
    ASSERT_TRUE(driver.typeIntoBox(form->getEditBox(CreateAccountPage::kInputBoxIndexPasswd), "secret-12"));
    checkShown("new-account-filled");
    EXPECT_TRUE(layout.writeReport(gallery + "/layout-report.txt"));
}

}  // namespace

// An update that delivers a damaged layout, sprite sheet or table, as the player meets it on the
// assembled client against the demo world: the damaged copy is not kept, the bundle's copy is read
// in its place, and the road reaches the login page with the file's contents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ClientOptions.h"
#include "ConfigDataManager.h"
#include "LoadingScene.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "UIKit/UIAlertView.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"
#include "testsupport/UIDriver.h"

namespace {

const char kManifestPath[] = "/app_package/resource/version/version-file.xml";
const char kDamagedPath[] = "/app_package/resource/damaged/";

struct Damaged {
    const char* folder;  // below the storage directory, where the client looks for it first
    const char* name;
};

class DamagedDownloadTest : public ::testing::TestWithParam<Damaged> {
protected:
    void SetUp() override { LoadingScene::resetStartupState(); }
    void TearDown() override {
        while (!UIAlertView::visibleAlerts().empty())
            UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
        driver.stop();
        if (world) world->stop();
    }
    // The world's update is the one damaged file.
    bool start() {
        devserver::WorldSwitches switches;
        switches.resourceUpdate = true;
        world = std::make_unique<testsupport::DevServerFixture>(switches);
        if (!world->start()) {
            ADD_FAILURE() << world->error();
            return false;
        }
        const std::string damaged(64, '\x7f');
        devserver::HttpServer& web = world->server().web();
        web.route(std::string(kDamagedPath) + GetParam().name, {200, damaged, "application/octet-stream"});
        web.route(kManifestPath, {200,
                                  "<resources version=\"2\" bundleversion=\"1.0.0\"><group name=\"damaged\" "
                                  "relativepath=\"" +
                                      std::string(GetParam().folder) + "\" remotepath=\"damaged\"><file name=\"" +
                                      GetParam().name + "\" version=\"2\" type=\"\" size=\"64\"/></group></resources>",
                                  "text/xml"});
        if (!driver.start(world->clientOptions(home.file("home")))) {
            ADD_FAILURE() << driver.lastError();
            return false;
        }
        return true;
    }
    engine::CCNode* loginPage() const {
        engine::CCScene* running = driver.runningScene();
        auto* scene =
            running ? dynamic_cast<LoadingScene*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
        return scene ? scene->getLoginPage() : nullptr;
    }
    std::string downloaded() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.file("home")))
            if (entry.path().filename() == GetParam().name) return entry.path();
        return "";
    }

    TempDirectory home;
    std::unique_ptr<testsupport::DevServerFixture> world;
    testsupport::UIDriver driver;
};

TEST_P(DamagedDownloadTest, TheBundlesCopyIsReadAndTheDamagedOneNotKept) {
    ASSERT_TRUE(start());
    const std::string confirm = QorvLanguage::getInstance()->getText(43164);
    ASSERT_TRUE(driver.stepUntil([&] { return driver.visibleAlert() && driver.visibleAlert()->title() == confirm; },
                                 "the update confirmation", 1000))
        << driver.lastError();
    ASSERT_TRUE(driver.answerAlert(QorvLanguage::getInstance()->getText(43165))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return loginPage() != nullptr; }, "the login page after the update", 3000))
        << driver.lastError();
    for (const auto& alert : UIAlertView::visibleAlerts())
        EXPECT_NE(alert->title(), QorvLanguage::getInstance()->getText(921098))
            << "nothing to tell: the bundle's copy is whole";
    EXPECT_EQ(downloaded(), "") << "the damaged download is not kept";
    EXPECT_NE(ConfigDataManager::getInstance()->getHeroCfg(1001), nullptr) << "the knights are read";
    EXPECT_NE(engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("login_new_sign.png"), nullptr)
        << "the login page's pictures are there";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDownloadTest,
                         ::testing::Values(Damaged{"ui_ccb", "preloginpage.ccbi"}, Damaged{"", "ui_login.plist"},
                                           Damaged{"zconfig", "knight_info.xml"}),
                         [](const ::testing::TestParamInfo<Damaged>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// A damaged file of the bundle itself has no other copy: the player is told which one.
TEST(DamagedBundleTest, AFileWithoutAnotherCopyIsToldByName) {
    LoadingScene::resetStartupState();
    TempDirectory home;
    testsupport::DevServerFixture world;
    ASSERT_TRUE(world.start()) << world.error();
    ClientOptions options = world.clientOptions(home.file("home"));
    const std::string bundle = home.file("bundle");
    std::filesystem::copy(options.bundle, bundle, std::filesystem::copy_options::recursive);
    std::ofstream(bundle + "/ui_ccb/preloginpage.ccbi", std::ios::trunc) << std::string(64, '\x7f');
    options.bundle = bundle;
    testsupport::UIDriver driver;
    ASSERT_TRUE(driver.start(options)) << driver.lastError();
    QorvLanguage* language = QorvLanguage::getInstance();
    ASSERT_TRUE(driver.stepUntil(
        [&] { return driver.visibleAlert() && driver.visibleAlert()->title() == language->getText(921098); },
        "the damaged file's alert", 3000))
        << driver.lastError();
    EXPECT_EQ(driver.visibleAlert()->message(), language->getTextWithStrings(921099, {"ui_ccb/preloginpage.ccbi"}));
    ASSERT_TRUE(driver.saveFrame(TestPaths::binaryDir() + "/screenshots/damaged_bundle_file.png"))
        << driver.lastError();
    while (!UIAlertView::visibleAlerts().empty())
        UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
    driver.stop();
    world.stop();
}

}  // namespace

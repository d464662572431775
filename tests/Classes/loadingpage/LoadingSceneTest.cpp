// The start-up road as a player sees it: the client started on a fresh home against the demo
// world, through the loading scene's steps to the login page, and the roads that end earlier.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ConfigDataManager.h"
#include "LoadingScene.h"
#include "QorvLanguage.h"
#include "ResourceUpdatePage.h"
#include "testsupport/TestPaths.h"
#include "ResourceUpdater.h"
#include "SceneManager.h"
#include "SystemConfiguration/SCNetworkReachability.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIApplication.h"
#include "WaitingHud.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

namespace {

using namespace engine;

const char kVersionCheck[] = "/3975/interface/checkgameversion";
const char kResourceCheck[] = "/platform_data/check_update/index.php";
const char kServerList[] = "/api/get_serverlist.php";
const char kStartupNotice[] = "/platform_data/versions/index.php";

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override { LoadingScene::resetStartupState(); }
    void TearDown() override {
        while (!UIAlertView::visibleAlerts().empty())
            UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
        driver.stop();
        SCNetworkReachability::clearOverride();
    }
    bool start(const devserver::WorldSwitches& switches = devserver::WorldSwitches()) {
        world = std::make_unique<testsupport::DevServerFixture>(switches);
        if (!world->start()) {
            ADD_FAILURE() << world->error();
            return false;
        }
        if (!driver.start(world->clientOptions(home.file("home")))) {
            ADD_FAILURE() << driver.lastError();
            return false;
        }
        return true;
    }
    LoadingScene* scene() const {
        CCScene* running = driver.runningScene();
        return running ? dynamic_cast<LoadingScene*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }
    CCNode* loginPage() const { return scene() ? scene()->getLoginPage() : nullptr; }
    int hits(const char* path) { return world->server().web().hits(path); }
    // The percentage label, while the progress display is up.
    CCLabelTTF* percentLabel() const {
        CCNode* container = scene() ? scene()->getChildByTag(LoadingScene::kProgressTag) : nullptr;
        return container ? dynamic_cast<CCLabelTTF*>(container->getChildByTag(LoadingScene::kPercentTag)) : nullptr;
    }
    static UIAlertView* alertTitled(const std::string& title) {
        for (const auto& alert : UIAlertView::visibleAlerts())
            if (alert->title() == title) return alert.get();
        return nullptr;
    }

    TempDirectory home;
    std::unique_ptr<testsupport::DevServerFixture> world;
    testsupport::UIDriver driver;
};

// Each step starts on the answer of the one before, the tables load one per frame while the
// percentage climbs by one per frame, and the login page comes at 100 %.
TEST_F(LoadingSceneTest, FreshHomeRunsEveryStepInOrderAndReachesTheLoginPage) {
    ASSERT_TRUE(start());
    const std::vector<const char*> steps = {kVersionCheck, kResourceCheck, kServerList};
    std::map<std::string, int> firstHit;
    std::vector<int> percents;
    bool shot = false;
    int frame = 0;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            ++frame;
            for (const char* path : steps)
                if (!firstHit.count(path) && hits(path) > 0) firstHit[path] = frame;
            if (CCLabelTTF* label = percentLabel()) {
                percents.push_back(std::atoi(label->getString()));
                if (!shot && percents.back() >= 50) shot = driver.saveFrame(home.file("shots/loadingscene.png"));
            }
            return loginPage() != nullptr;
        },
        "the login page", 2000))
        << driver.lastError();

    for (const char* path : steps) ASSERT_TRUE(firstHit.count(path)) << path << " was never requested";
    EXPECT_LT(firstHit[kVersionCheck], firstHit[kResourceCheck]);
    EXPECT_LT(firstHit[kResourceCheck], firstHit[kServerList]);
    EXPECT_EQ(hits(kStartupNotice), 1);
    EXPECT_EQ(hits(kServerList), 1);

    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 99) << "the label's last frame before the login page replaced it";
    for (size_t i = 1; i < percents.size(); ++i) {
        const int climb = percents[i] - percents[i - 1];
        EXPECT_TRUE(climb == 0 || climb == 1) << "frame " << i << ": " << percents[i - 1] << " -> " << percents[i];
    }
    EXPECT_GE(percents.size(), 99u) << "at most one percent per frame";
    EXPECT_EQ(scene()->getShownPercent(), 100);
    EXPECT_EQ(scene()->getFileCount(), static_cast<int>(ConfigDataManager::getConfigFileList().size()));
    EXPECT_EQ(scene()->getLoadedCount(), scene()->getFileCount() + LoadingScene::kImageCount);
    EXPECT_TRUE(ConfigDataManager::getInstance()->isLoaded());
    EXPECT_EQ(scene()->getChildByTag(LoadingScene::kProgressTag), nullptr) << "the progress display is gone";
    EXPECT_TRUE(shot);

    // The start-up notice, once the tables, the server list and the notice are all in.
    UIAlertView* notice = nullptr;
    for (const auto& alert : UIAlertView::visibleAlerts()) notice = alert.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->message().empty());
    ASSERT_TRUE(driver.saveFrame(home.file("shots/loginpage.png"))) << driver.lastError();
}

// A second loading scene of the same process (a re-login) shows the login page at once.
TEST_F(LoadingSceneTest, ReloginShowsTheLoginPageAtOnceWithoutTheSteps) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(driver.stepUntil([&] { return loginPage() != nullptr; }, "the login page", 2000)) << driver.lastError();
    LoadingScene* first = scene();
    SceneManager::getInstance()->relogin(false);
    ASSERT_TRUE(driver.stepUntil([&] { return scene() && scene() != first && loginPage(); }, "the new login page"))
        << driver.lastError();
    EXPECT_EQ(percentLabel(), nullptr) << "no progress display";
    EXPECT_EQ(hits(kVersionCheck), 1);
    EXPECT_EQ(hits(kServerList), 1);
}

TEST_F(LoadingSceneTest, WithoutNetworkOnlyTheNetworkAlertIsShown) {
    SCNetworkReachability::setOverride(false);
    ASSERT_TRUE(start());
    ASSERT_TRUE(driver.stepUntil([&] { return alertTitled(text(910310)) != nullptr; }, "the network alert"))
        << driver.lastError();
    EXPECT_EQ(alertTitled(text(910310))->message(), text(910311));
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(hits(kVersionCheck) + hits(kResourceCheck) + hits(kServerList), 0) << "no request is sent";
    EXPECT_EQ(loginPage(), nullptr);
}

// The demo world's newer package is offered over plain http: the link is refused, and the road
// ends with the version check all the same.
TEST_F(LoadingSceneTest, ANewerPackageEndsTheRoadAtTheVersionCheck) {
    devserver::WorldSwitches switches;
    switches.outdatedPackage = true;
    ASSERT_TRUE(start(switches));
    ASSERT_TRUE(driver.stepUntil([&] { return hits(kVersionCheck) > 0; }, "the version check")) << driver.lastError();
    ASSERT_TRUE(driver.step(60));
    EXPECT_EQ(hits(kResourceCheck), 0);
    EXPECT_EQ(hits(kServerList), 0);
    EXPECT_TRUE(UIApplication::sharedApplication().openedURLs().empty()) << "an http install link is not opened";
    EXPECT_EQ(loginPage(), nullptr);
}

// The refused link of the newer package is told with its cause: the waiting indicator goes and the
// alert's button checks the version again.
TEST_F(LoadingSceneTest, ARefusedInstallLinkIsToldWithItsCause) {
    for (const char* link : {"", "https://elsewhere.example"}) {
        SCOPED_TRACE(*link ? link : "plain http to the web endpoints");
        LoadingScene::resetStartupState();
        devserver::WorldSwitches switches;
        switches.outdatedPackage = true;
        switches.packageLinkBase = link;
        ASSERT_TRUE(start(switches));
        ASSERT_TRUE(driver.stepUntil([&] { return alertTitled(text(43075)) != nullptr; }, "the refusal"))
            << driver.lastError();
        EXPECT_EQ(alertTitled(text(43075))->message(), text(43076));
        EXPECT_EQ(WaitingHud::getInstance()->shown(), nullptr) << "no spinner left over the alert";
        EXPECT_EQ(hits(kVersionCheck), 1);
        alertTitled(text(43075))->dismissWithClickedButtonIndex(0);
        ASSERT_TRUE(driver.stepUntil([&] { return hits(kVersionCheck) == 2; }, "the version check again"))
            << driver.lastError();
        EXPECT_EQ(hits(kServerList), 0);
        TearDown();
    }
}

// A link the client may open is asked about in the spinner's place; however the player answers,
// no spinner is left alone.
TEST_F(LoadingSceneTest, AnInstallLinkIsAskedAboutInTheSpinnersPlace) {
    devserver::WorldSwitches switches;
    switches.outdatedPackage = true;
    switches.packageLinkBase = "https://127.0.0.1";
    ASSERT_TRUE(start(switches));
    const size_t opened = UIApplication::sharedApplication().openedURLs().size();
    ASSERT_TRUE(driver.stepUntil([&] { return alertTitled("New version") != nullptr; }, "the install question"))
        << driver.lastError();
    EXPECT_EQ(WaitingHud::getInstance()->shown(), nullptr) << "no spinner left under the question";
    ASSERT_TRUE(driver.answerAlert("Install")) << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    ASSERT_EQ(UIApplication::sharedApplication().openedURLs().size(), opened + 1);
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs().back().rfind("itms-services://", 0), 0u);
    EXPECT_EQ(WaitingHud::getInstance()->shown(), nullptr);
    EXPECT_EQ(hits(kServerList), 0);
}

// The update is confirmed with its size, downloads and unpacks under the update page, and the
// road goes on to the server list and the login page.
TEST_F(LoadingSceneTest, AResourceUpdateIsConfirmedDownloadedAndUnpacked) {
    devserver::WorldSwitches switches;
    switches.resourceUpdate = true;
    ASSERT_TRUE(start(switches));
    ASSERT_TRUE(driver.stepUntil([&] { return alertTitled(text(43164)) != nullptr; }, "the update confirmation", 1000))
        << driver.lastError();
    UIAlertView* confirmation = alertTitled(text(43164));
    EXPECT_NE(confirmation->message().find("B"), std::string::npos) << confirmation->message();
    EXPECT_EQ(confirmation->buttonTitles(), std::vector<std::string>{text(43165)});
    EXPECT_EQ(hits(kServerList), 0) << "the server list waits for the update";
    ASSERT_TRUE(driver.answerAlert(text(43165))) << driver.lastError();

    ResourceUpdater* updater = ResourceUpdater::getInstance();
    ASSERT_TRUE(
        driver.stepUntil([&] { return updater->getPage() && updater->getPage()->getParent(); }, "the update page"))
        << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(TestPaths::binaryDir() + "/screenshots/resource_update_page.png"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return loginPage() != nullptr; }, "the login page after the update", 3000))
        << driver.lastError();
    EXPECT_EQ(updater->getPage(), nullptr) << "the page closes when the update is done";
    EXPECT_EQ(hits(kServerList), 1);
    bool unpacked = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.file("home")))
        unpacked = unpacked || entry.path().filename() == "notice.txt";
    EXPECT_TRUE(unpacked) << "the update's files are unpacked under the home";
}

}  // namespace

// The loading scene's rules with the app shell stood in: the version step of a platform edition,
// the retries of failed steps, and when the start-up notice shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCDirector.h"
#include "Foundation/BackgroundWork.h"
#include "CCScheduler.h"
#include "LoadingScene.h"
#include "LoginHandler.h"
#include "NetworkAlert.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "ResourceUpdater.h"
#include "SceneManager.h"
#include "UIKit/UIAlertView.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"

namespace {

using namespace engine;

bool g_reachable = true;
bool reachable() { return g_reachable; }

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

struct Alert {
    std::string title, message, button;
    CCObject* target;
    SEL_CallFunc callback;
};

class LoadingSceneStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        LoadingScene::resetStartupState();
        g_reachable = true;
        setNetworkReachabilityCheck(reachable);
        services.showAlert = [this](const std::string& title, const std::string& message, const std::string& button,
                                    CCObject* target, SEL_CallFunc callback) {
            alerts.push_back({title, message, button, target, callback});
        };
        services.showWaitingHud = [this](const std::string& waiting) { waits.push_back(waiting); };
        services.packageSource = [this] { return packageSource; };
        services.initPackageConfig = [this](CCObject* target, SEL_PackageConfigResult callback) {
            ++packageConfigCalls;
            (target->*callback)(packageConfigResult, nullptr);
        };
        services.createLoginPage = [] { return static_cast<CCNode*>(CCLayerColor::create()); };
        services.isLoginPage = [](CCNode* node) { return dynamic_cast<CCLayerColor*>(node) != nullptr; };
        LoginServices login;
        login.versionCheckUrl = [this] { return ++versionChecks, std::string(); };
        login.resourceCheckUrl = [this] { return ++resourceChecks, std::string(); };
        LoginHandler::getInstance()->setServices(login);
    }
    void TearDown() override {
        while (!UIAlertView::visibleAlerts().empty())
            UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
        LoginHandler::getInstance()->setServices(LoginServices());
        LoadingScene::setServices(LoadingSceneServices());
        setNetworkReachabilityCheck(nullptr);
        // The scene's steps made the updater with this test's storage; a client after it makes its own.
        ResourceUpdater::destroyInstance();
        LoadingScene::releaseStartupSheets();
        if (director) {
            director->end();
            director->mainLoop();
        }
    }
    LoadingScene* runScene() {
        LoadingScene::setServices(services);
        CCScene* scene = LoadingScene::scene();
        if (director->getRunningScene()) {
            director->replaceScene(scene);
            director->mainLoop();
        } else {
            director->runWithScene(scene);
        }
        director->mainLoop();
        return static_cast<LoadingScene*>(scene->getChildByTag(SceneManager::kMainLayerTag));
    }
    // Frames of 1/30 s, each once the image loader's thread brought what it has on its way: a frame
    // sees the same whatever the machine's speed.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            BackgroundWork::waitUntilSettled();
            director->getScheduler()->update(1.0f / 30);
        }
    }
    // A bound in frames far beyond the loading scene's steps.
    bool stepUntilLoginPage(LoadingScene* scene) {
        for (int frame = 0; frame < 3000 && !scene->getLoginPage(); ++frame) step(1);
        return scene->getLoginPage() != nullptr;
    }
    static void post(int id, CCObject* first = nullptr, CCObject* second = nullptr) {
        NotificationManager::getInstance()->postNotification(id, nullptr, first, second);
    }
    static int noticesShown() {
        int shown = 0;
        for (const auto& alert : UIAlertView::visibleAlerts()) shown += alert->title() == "Maintenance";
        return shown;
    }
    static void postNotice() {
        post(kStartupNotice, CCString::create("Maintenance"), CCString::create("Tonight at ten."));
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    LoadingSceneServices services;
    std::vector<Alert> alerts;
    std::vector<std::string> waits;
    int packageSource = 0;
    int packageConfigResult = 0;
    int packageConfigCalls = 0;
    int versionChecks = 0;
    int resourceChecks = 0;
};

// An edition whose platform updates the package sends no version check and goes to the
// resource check, waiting with the edition's text when its bundle is one of the set.
TEST_F(LoadingSceneStepsTest, APlatformThatUpdatesThePackageSkipsTheVersionCheck) {
    const struct {
        const char* bundle;
        unsigned waiting;
    } cases[] = {{"com.demo.edition", 99950}, {"com.demo.other", 43071}};
    for (const auto& c : cases) {
        LoadingScene::resetStartupState();
        versionChecks = resourceChecks = 0;
        waits.clear();
        services.hasPlatform = [] { return true; };
        services.platformId = [] { return 611; };
        services.isUpdateByPlatform = [] { return true; };
        services.bundleIdentifier = [&c] { return std::string(c.bundle); };
        services.updateTextEditions = {"com.demo.edition"};
        runScene();
        step(5);
        EXPECT_EQ(versionChecks, 0) << c.bundle;
        EXPECT_EQ(resourceChecks, 1) << c.bundle;
        EXPECT_EQ(LoginHandler::getInstance()->getPlatformId(), 611);
        ASSERT_EQ(waits.size(), 2u) << c.bundle;
        EXPECT_EQ(waits[0], text(99918));
        EXPECT_EQ(waits[1], text(c.waiting)) << c.bundle;
    }
}

// Each failed step offers the retry alert (43073, 10017, 10018); its button repeats the step.
TEST_F(LoadingSceneStepsTest, FailedStepsOfferARetryThatRepeatsThem) {
    packageConfigResult = 5;
    LoadingScene* scene = runScene();
    step(5);
    ASSERT_EQ(packageConfigCalls, 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, text(43073));
    EXPECT_EQ(alerts[0].message, text(10017));
    EXPECT_EQ(alerts[0].button, text(10018));
    packageConfigResult = 0;
    (alerts[0].target->*alerts[0].callback)();
    EXPECT_EQ(packageConfigCalls, 2) << "the retry asks for the package configuration again";
    EXPECT_EQ(versionChecks, 1);

    // The version check's request failed (no URL): its retry sends it again.
    ASSERT_EQ(alerts.size(), 2u);
    (alerts[1].target->*alerts[1].callback)();
    EXPECT_EQ(versionChecks, 2);

    // A failed resource check: the retry starts the resource updater's check again.
    const int before = resourceChecks;
    post(kResourceCheckAnswered, CCInteger::create(-1));
    ASSERT_EQ(alerts.size(), 4u) << "the retried version check failed again too";
    EXPECT_EQ(alerts.back().target, scene);
    (alerts.back().target->*alerts.back().callback)();
    EXPECT_GT(resourceChecks, before);
}

TEST_F(LoadingSceneStepsTest, APackageConfigurationFailureWithoutNetworkShowsOnlyTheNetworkAlert) {
    packageConfigResult = 5;
    services.initPackageConfig = [this](CCObject* target, SEL_PackageConfigResult callback) {
        g_reachable = false;
        (target->*callback)(packageConfigResult, nullptr);
    };
    runScene();
    step(5);
    EXPECT_TRUE(alerts.empty());
    ASSERT_EQ(UIAlertView::visibleAlerts().size(), 1u);
    EXPECT_EQ(UIAlertView::visibleAlerts()[0]->title(), text(910310));
}

// The notice shows once, at the first of the moments (notice, server list, tables done) at which
// the notice, the server list and the tables are all in; never for package source 3.
TEST_F(LoadingSceneStepsTest, TheStartupNoticeShowsOnceWhenTheLastOfItsConditionsIsMet) {
    enum Order { kBeforeList, kAfterList, kAfterTables };
    const struct {
        Order order;
        int source;
        int shown;
    } cases[] = {
        {kBeforeList, 0, 1}, {kAfterList, 0, 1}, {kAfterTables, 0, 1}, {kBeforeList, 3, 0}, {kAfterTables, 3, 0}};
    for (const auto& c : cases) {
        LoadingScene::resetStartupState();
        packageSource = c.source;
        LoadingScene* scene = runScene();
        if (c.order == kBeforeList) postNotice();
        post(kServerListLoaded);
        if (c.order == kAfterList) postNotice();
        EXPECT_EQ(noticesShown(), 0) << "not before the tables are loaded";
        ASSERT_TRUE(stepUntilLoginPage(scene));
        if (c.order == kAfterTables) {
            EXPECT_EQ(noticesShown(), 0);
            postNotice();
        }
        EXPECT_EQ(noticesShown(), c.shown) << c.order << " source " << c.source;
        // A second server list and a second notice change nothing.
        const int loaded = scene->getLoadedCount();
        post(kServerListLoaded);
        postNotice();
        step(3);
        EXPECT_EQ(noticesShown(), c.shown);
        EXPECT_EQ(scene->getLoadedCount(), loaded);
        EXPECT_EQ(scene->getChildByTag(LoadingScene::kProgressTag), nullptr) << "no second progress display";
        while (!UIAlertView::visibleAlerts().empty())
            UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
    }
}

// With a platform, its login view opens a moment after the login page; while a system alert (the
// start-up notice) stands it waits, and opens once the alert is answered.
TEST_F(LoadingSceneStepsTest, ThePlatformsLoginViewWaitsForTheStartupNotice) {
    int loginViews = 0;
    services.hasPlatform = [] { return true; };
    services.openLoginView = [&] { ++loginViews; };
    services.alertShown = [] { return !UIAlertView::visibleAlerts().empty(); };
    for (const bool notice : {true, false}) {
        LoadingScene::resetStartupState();
        loginViews = 0;
        LoadingScene* scene = runScene();
        if (notice) postNotice();
        post(kServerListLoaded);
        ASSERT_TRUE(stepUntilLoginPage(scene));
        step(30);
        ASSERT_EQ(noticesShown(), notice ? 1 : 0);
        EXPECT_EQ(loginViews, notice ? 0 : 1) << "notice " << notice;
        if (!notice) continue;
        UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
        step(10);
        EXPECT_EQ(loginViews, 1) << "once the notice is answered";
    }
}

}  // namespace

// The app's start-up road and its lifecycle, driven through the platform layer's application
// events as the system sends them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioManager.h"
#include "CCDirector.h"
#include "CCDisplayLinkDirector.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "IOSPlatformManager.h"
#include "LoadingScene.h"
#include "RootViewController.h"
#include "platform/ios/EAGLView.h"
#include "Foundation/Log.h"
#include "UIKit/UIApplication.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "textures/CCTexture2D.h"
#include "ios/CDAudioManager.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"
#include "testsupport/UIDriver.h"

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.home = home.file("home");
        options.headless = true;
        options.bundle = TestPaths::demoBundle();
        ASSERT_TRUE(driver.start(options)) << driver.lastError();
    }
    void TearDown() override {
        driver.stop();
        audio::SimpleAudioEngine::end();
    }
    static bool animating() {
        return !static_cast<engine::CCDisplayLinkDirector*>(engine::CCDirector::sharedDirector())->isAnimationStopped();
    }
    static bool musicPlaying() { return audio::ios::CDAudioManager::sharedManager()->isBackgroundMusicPlaying(); }

    TempDirectory home;
    ClientOptions options;
    testsupport::UIDriver driver;
};

TEST_F(LifecycleTest, StartsAtTheLoadingSceneThroughTheSceneManager) {
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            engine::CCScene* scene = driver.runningScene();
            return scene && dynamic_cast<LoadingScene*>(scene->getChildByTag(SceneManager::kMainLayerTag));
        },
        "the loading scene"))
        << driver.lastError();
    EXPECT_EQ(SceneManager::getInstance()->getCurrentSceneName(), "");
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("loading_scene"));
}

// The launch sets the director and the texture defaults itself, whatever an earlier run left.
TEST(LaunchSettingsTest, TheLaunchHidesTheStatisticsAndLoadsAlphaImagesAtFullDepth) {
    engine::CCDirector::sharedDirector()->setDisplayStats(true);
    engine::CCTexture2D::setDefaultAlphaPixelFormat(engine::kCCTexture2DPixelFormat_RGBA4444);
    TempDirectory home;
    ClientOptions options;
    options.home = home.file("home");
    options.headless = true;
    options.bundle = TestPaths::demoBundle();
    testsupport::UIDriver driver;
    ASSERT_TRUE(driver.start(options)) << driver.lastError();
    EXPECT_FALSE(engine::CCDirector::sharedDirector()->isDisplayStats());
    EXPECT_EQ(engine::CCTexture2D::defaultAlphaPixelFormat(), engine::kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_DOUBLE_EQ(engine::CCDirector::sharedDirector()->getAnimationInterval(), 1.0 / 30);
    driver.stop();
    audio::SimpleAudioEngine::end();
}

TEST_F(LifecycleTest, BackgroundStopsTheLoopAndPausesTheMusicForegroundResumesThem) {
    ASSERT_TRUE(driver.step());
    AudioManager::getInstance()->playMusic(kMusicSlaveBackground);
    AudioManager::getInstance()->playMusic(kMusicMainBackground);
    ASSERT_TRUE(musicPlaying());
    UIApplication::sharedApplication().enterBackground();
    EXPECT_FALSE(musicPlaying());
    EXPECT_FALSE(animating());
    UIApplication::sharedApplication().enterForeground();
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(animating());
    ASSERT_TRUE(driver.step()) << driver.lastError();
}

}  // namespace

namespace {

TEST_F(LifecycleTest, ResignActivePausesTheDirectorAndBecomingActiveResumesIt) {
    ASSERT_TRUE(driver.step());
    UIApplication::sharedApplication().resignActive();
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->isPaused());
    UIApplication::sharedApplication().becomeActive();
    EXPECT_FALSE(engine::CCDirector::sharedDirector()->isPaused());
}

TEST(RootViewControllerTest, AnswersTheRotationsItSupports) {
    const RootViewController controller(nullptr);
    const struct {
        int orientation;
        bool before6;
    } cases[] = {{RootViewController::kPortrait, true},
                 {RootViewController::kPortraitUpsideDown, true},
                 {RootViewController::kLandscapeLeft, false},
                 {RootViewController::kLandscapeRight, false}};
    for (const auto& c : cases)
        EXPECT_EQ(controller.shouldAutorotateToInterfaceOrientation(c.orientation), c.before6) << c.orientation;
    EXPECT_TRUE(controller.shouldAutorotate());
    EXPECT_EQ(controller.supportedInterfaceOrientations(), 26u) << "all but upside-down";
}

// A back-end present at launch gets the app's initial values and starts its SDK.
class RecordingBackend : public IOSPlatformBase {
public:
    void initSdk() override { ++sdkStarts; }
    int sdkStarts = 0;
};

TEST(AppControllerTest, GivesTheInstalledBackendItsInitialValuesAndAcceptsUnhandledUrls) {
    auto* backend = new RecordingBackend();
    backend->setPlatformId(7);
    backend->setLoggedIn(true);
    IOSPlatformManager::getInstance()->setPlatform(backend);
    TempDirectory home;
    ClientOptions options;
    options.home = home.file("home");
    options.headless = true;
    options.bundle = TestPaths::demoBundle();
    testsupport::UIDriver driver;
    ASSERT_TRUE(driver.start(options)) << driver.lastError();

    EXPECT_EQ(backend->sdkStarts, 1);
    EXPECT_TRUE(backend->isSdkEnabled());
    EXPECT_EQ(backend->getPlatformId(), 100);
    EXPECT_EQ(backend->getGameId(), 0);
    EXPECT_EQ(backend->getPlatformTag(), "vesk_ios");
    EXPECT_EQ(backend->getLoginState(), "Not logined");
    EXPECT_EQ(backend->getPassword(), "");
    EXPECT_FALSE(backend->isLoggedIn());
    EXPECT_FALSE(backend->isVersionCheckSkipped());
    EXPECT_NE(IOSPlatformManager::getInstance()->getRootViewController(), nullptr);
    EXPECT_TRUE(driver.launcher().controller().handleOpenURL("demo://anything"));
    driver.stop();
    IOSPlatformManager::getInstance()->setPlatform(nullptr);
    audio::SimpleAudioEngine::end();
}

// A launch without the platform SDK chose the game's own account flow: the fallback to the native
// back-end is traced, and no error stands in the log of a start where nothing is wrong.
TEST(AppControllerTest, ALaunchWithoutThePlatformSdkLogsNoError) {
    IOSPlatformManager::getInstance()->setPlatform(nullptr);
    const LogLevel level = Log::level();
    Log::setLevel(LogLevel::Debug);
    TempDirectory home;
    ClientOptions options;
    options.home = home.file("home");
    options.headless = true;
    options.bundle = TestPaths::demoBundle();
    testsupport::UIDriver driver;
    testing::internal::CaptureStderr();
    const bool started = driver.start(options);
    const std::string log = testing::internal::GetCapturedStderr();
    Log::setLevel(level);
    ASSERT_TRUE(started) << driver.lastError();
    EXPECT_THAT(log, testing::HasSubstr("debug: Engine: no platform SDK"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("could not get sdk processor")));
    driver.stop();
    IOSPlatformManager::getInstance()->setPlatform(nullptr);
    audio::SimpleAudioEngine::end();
}

}  // namespace

// The app's start-up road and its lifecycle, driven through the platform layer's application
// events as the system sends them.
#include <gtest/gtest.h>

#include "AudioManager.h"
#include "CCDirector.h"
#include "CCDisplayLinkDirector.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "LoadingScene.h"
#include "UIKit/UIApplication.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "ios/CDAudioManager.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.home = home.file("home");
        options.headless = true;
        options.bundle = DEMO_BUNDLE_DIR;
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
    EXPECT_FALSE(SceneManager::getInstance()->isPlaceholder("loading_scene"));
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

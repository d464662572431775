// The common pages as a player meets them in the client started against the demo world: the level-up
// page after a level rose, the confirm dialog and the guide on the home page, all tapped through the
// touch injection and saved as screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "DataManager.h"
#include "GuideLayer.h"
#include "GuideManager.h"
#include "LevelUp.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "cocoa/CCObject.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

using namespace engine;

namespace {

// The page under the confirm dialog: remembers which button answered.
class Answer : public CCObject {
public:
    void onLeave(CCObject*) { answer = "leave"; }
    void onStay(CCObject*) { answer = "stay"; }
    std::string answer;
};

class CommonPagesTourTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        ASSERT_TRUE(driver.step(2));
    }
    void TearDown() override {
        LevelUp::setLevelUpPending(false);
        driver.stop();
        audio::SimpleAudioEngine::end();  // the pages' music goes before the audio session
        world.stop();
    }
    void goHome() {
        NotificationManager::getInstance()->postNotification(1105);
        ASSERT_TRUE(driver.stepUntil([] { return SceneManager::getInstance()->getCurrentSceneName() == "homepage"; },
                                     "the home page"))
            << driver.lastError();
        ASSERT_TRUE(driver.step(2));
    }
    std::string shot(const char* name) { return home.file(std::string("shots/") + name + ".png"); }

    testsupport::DevServerFixture world;
    TempDirectory home;
    testsupport::UIDriver driver;
};

TEST_F(CommonPagesTourTest, LevelUpPageFollowsTheNextSwitchAndItsCloseButtonLeaves) {
    ConfigDataManager* tables = ConfigDataManager::getInstance();  // as the loading page reads them
    for (const std::string& file : ConfigDataManager::getConfigFileList()) tables->loadConfigFile(file);
    DataManager::getInstance()->getRoleInfo().level = 9;
    LevelUp::setLevelUpPending(true);
    // The switch to the home page brings the level-up page straight after it.
    NotificationManager::getInstance()->postNotification(1105);
    ASSERT_TRUE(
        driver.stepUntil([this] { return driver.findByMember("m_pLevelTips") != nullptr; }, "the level-up page"))
        << driver.lastError();
    EXPECT_EQ(SceneManager::getInstance()->getCurrentSceneName(), "leveluppage");
    EXPECT_EQ(testsupport::UIDriver::labelText(driver.findByMember("m_pLevelTips")), "1 more levels to level 10");
    EXPECT_NE(driver.findByText("90"), nullptr) << "the new attack of level 9";
    EXPECT_FALSE(LevelUp::isLevelUpPending());
    ASSERT_TRUE(driver.saveFrame(shot("leveluppage"))) << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return SceneManager::getInstance()->getCurrentSceneName() == "homepage"; },
                                 "back on the home page"))
        << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(shot("leveluppage")));
}

TEST_F(CommonPagesTourTest, ConfirmDialogAnswersWithTheTappedButton) {
    goHome();
    Answer page;
    ConfirmDialog* dialog =
        ConfirmDialog::show(ConfirmDialog::kModeOkCancel, "Leave the clan?", &page, menu_selector(Answer::onLeave),
                            menu_selector(Answer::onStay), "Clan", "Leave", "Stay");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(driver.step(15));  // the dialog pops up
    EXPECT_NE(driver.findByText("Leave the clan?"), nullptr);
    EXPECT_NE(driver.findByText("Clan"), nullptr);
    ASSERT_TRUE(driver.saveFrame(shot("confirmdialog"))) << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByText("Stay"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page.answer == "stay"; }, "the right button's answer"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(2));
    EXPECT_EQ(driver.findByText("Leave the clan?"), nullptr) << "the dialog closed";
}

TEST_F(CommonPagesTourTest, GuideOnTheHomePageSpeaksThenPoints) {
    goHome();
    DataManager::getInstance()->getRoleInfo().level = 12;  // the demo player's level; the guide opens at 1
    GuideManager* guide = GuideManager::getInstance();
    guide->setInitialized(false);
    guide->initWithGuideId(8);  // the first step of the demo guide: the assistant speaks
    guide->showGuide();
    ASSERT_TRUE(driver.step(30));  // the dialog slides in
    CCNode* speech = driver.findByText("Welcome to the realm, knight! Tap to go on.");
    ASSERT_NE(speech, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("guide_assistant"))) << driver.lastError();
    driver.tapAt(CCPoint(320, 480));
    ASSERT_TRUE(driver.step(2));
    EXPECT_EQ(driver.findByText("Welcome to the realm, knight! Tap to go on."), nullptr) << "a touch closes it";

    // The server's confirmation moves the guide to its pointing step on the same page.
    NotificationManager::getInstance()->postNotification(GuideManager::kStepConfirmed);
    ASSERT_TRUE(driver.step(2));
    GuideLayer* layer = guide->getGuideLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(driver.findByText("Tap here"), nullptr);
    ASSERT_TRUE(driver.saveFrame(shot("guide_pointer"))) << driver.lastError();
    driver.tapAt(CCPoint(320, 700));  // outside the window: swallowed, the step stays
    ASSERT_TRUE(driver.step(1));
    EXPECT_EQ(guide->getGuideLayer(), layer);
    EXPECT_EQ(guide->getStep(), 2);
    guide->removeGuideLayer();
    guide->setInitialized(false);
    guide->initWithGuideId(61);
}

}  // namespace

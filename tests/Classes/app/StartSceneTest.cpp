#include <gtest/gtest.h>

#include "CCDirector.h"
#include "DemoBundle.h"
#include "GLES/PresentedFrame.h"
#include "StartScene.h"
#include "testsupport/SceneTestSupport.h"
#include "label_nodes/CCLabelBMFont.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "platform/ios/EAGLView.h"
#include "sprite_nodes/CCSprite.h"

namespace {

using namespace engine;

class StartSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
    }
    void TearDown() override {
        if (director) {
            director->end();
            director->mainLoop();
        }
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
};

TEST_F(StartSceneTest, DrawsTheBundlePageAndTheStartItemChangesTheStatus) {
    StartScene* scene = StartScene::scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getStartItem(), nullptr) << "the page from the bundle was not loaded";
    ASSERT_NE(scene->getEmblem(), nullptr);
    director->runWithScene(scene);
    director->mainLoop();

    // The emblem: a 160 x 160 frame of the generated sheet at (50%, 62%); its upper part is its
    // flat colour #c8a040 (the caption sits in the middle).
    const CCPoint centre = scene->getEmblem()->getPosition();
    EXPECT_FLOAT_EQ(centre.x, 320);
    EXPECT_FLOAT_EQ(centre.y, 595);
    EXPECT_FLOAT_EQ(scene->getEmblem()->getContentSize().width, 160);
    const PresentedFrame& frame = EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    const int top = 960 - 595 - 80;  // rows from the top of the 640 x 960 frame
    EXPECT_EQ(frame.pixel(270, top + 15), 0xC8A040FFu);
    EXPECT_EQ(frame.pixel(380, top + 20), 0xC8A040FFu);

    // The bitmap-font title and the texts of the enciphered language table.
    EXPECT_STREQ(scene->getTitleLabel()->getString(), "Card Client");
    EXPECT_GT(scene->getTitleLabel()->getContentSize().width, 100);
    EXPECT_STREQ(scene->getWelcomeLabel()->getString(), "Welcome to the demo realm");
    EXPECT_STREQ(scene->getStatusLabel()->getString(), "Tap Start");

    scene->getStartItem()->activate();
    EXPECT_STREQ(scene->getStatusLabel()->getString(), "Started!");
}

}  // namespace

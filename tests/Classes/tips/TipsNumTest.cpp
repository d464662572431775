#include <gtest/gtest.h>

#include "CCBWriter.h"
#include "Foundation/Log.h"
#include "TipsLoaders.h"
#include "TipsNum.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/TempDirectory.h"
#include "tools/CCBLoading.h"
#include "CCDirector.h"
#include "actions/CCActionManager.h"

namespace {

using namespace engine;

class TipsNumTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        registerTipsLoaders();
        badge = dynamic_cast<TipsNum*>(createNodeFromCCBI("ui_ccb/tipsnum.ccbi", nullptr));
        ASSERT_NE(badge, nullptr) << "the badge layout makes a TipsNum";
        ASSERT_NE(badge->getNumLabel(), nullptr);
        badge->retain();
    }
    void TearDown() override {
        if (badge) badge->release();
        if (director) {
            director->end();
            director->mainLoop();
        }
    }
    // Hop loops on the badge: removed one at a time by their tag.
    int hopLoops() const {
        int loops = 0;
        while (badge->getActionByTag(TipsNum::kHopActionTag)) {
            director->getActionManager()->removeActionByTag(TipsNum::kHopActionTag, badge);
            ++loops;
        }
        return loops;
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    TipsNum* badge = nullptr;
};

TEST_F(TipsNumTest, ShowsTheCountAndKeepsOneHopLoop) {
    badge->setNumber(5);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_STREQ(badge->getNumLabel()->getString(), "5");
    ASSERT_NE(badge->getActionByTag(TipsNum::kHopActionTag), nullptr);
    badge->setNumber(5);
    badge->setNumber(7);
    EXPECT_STREQ(badge->getNumLabel()->getString(), "7");
    EXPECT_EQ(hopLoops(), 1) << "one hop loop, not one per count";
}

TEST_F(TipsNumTest, ZeroAndNegativeCountsHideAndStopIt) {
    for (int n : {0, -3}) {
        badge->setNumber(2);
        badge->setNumber(n);
        EXPECT_FALSE(badge->isVisible()) << n;
        EXPECT_EQ(hopLoops(), 0) << n;
        EXPECT_STREQ(badge->getNumLabel()->getString(), std::to_string(n).c_str());
    }
}

TEST_F(TipsNumTest, BadgeWithoutItsLabelIgnoresCounts) {
    TipsNum* bare = TipsNum::create();
    bare->setVisible(false);
    bare->setNumber(4);
    EXPECT_FALSE(bare->isVisible());
    EXPECT_EQ(bare->getActionByTag(TipsNum::kHopActionTag), nullptr);
}

TEST_F(TipsNumTest, ABadgeWhoseNumIsNotALabelIsToldAndIgnoresCounts) {
    ccbwriter::Node num;
    num.className = "CCSprite";
    num.memberType = 1;
    num.memberName = "num";
    ccbwriter::Document layout;
    layout.root.className = "TipsNum";
    layout.root.children = {num};
    TempDirectory dir;
    const std::string file = dir.file("sprite_num.ccbi");
    ASSERT_TRUE(ccbwriter::writeFile(layout, file));

    const LogLevel level = Log::level();
    Log::setLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    TipsNum* mistyped = dynamic_cast<TipsNum*>(createNodeFromCCBI(file.c_str(), nullptr));
    const std::string logged = testing::internal::GetCapturedStderr();
    Log::setLevel(level);
    ASSERT_NE(mistyped, nullptr);
    EXPECT_NE(logged.find("TipsNum::onAssignCCBMemberVariable: num is not of the member's class"), std::string::npos)
        << logged;
    EXPECT_EQ(mistyped->getNumLabel(), nullptr);
    mistyped->setVisible(false);
    mistyped->setNumber(3);
    EXPECT_FALSE(mistyped->isVisible());
    EXPECT_EQ(mistyped->getActionByTag(TipsNum::kHopActionTag), nullptr);
}

}  // namespace

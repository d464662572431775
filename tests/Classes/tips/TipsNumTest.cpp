#include <gtest/gtest.h>

#include "TipsLoaders.h"
#include "TipsNum.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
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

}  // namespace

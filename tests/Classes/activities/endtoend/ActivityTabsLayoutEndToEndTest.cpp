// Every page of the activity hub's welfare strip as a player sees it: opened from the home page's
// welfare button, each entry tapped in turn, the page's pictures in, and the layout check run over
// the hub with it; the strip's captions stay in sight over each page, and its badges inside the
// strip while they hop.
#include "ActivityHubTest.h"

#include "CCDirector.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/LayoutCheck.h"
#include "tools/NodeClipping.h"

#include <algorithm>

#include <string>

namespace {

class ActivityTabsLayoutEndToEndTest : public ActivityHubTest {
protected:
    // Old enough for every entry of the strip: the guard goddess and the world boss come last.
    void prepareWorld() override {
        changeRole([](out_base::Role& role) { role.set_level(40); });
    }
    // The page the hub shows once its loading is over and its pictures have arrived.
    bool settle() {
        for (int round = 0; round < 2; ++round) {
            if (!awaitIdle() || !driver.step(20)) return false;
            testsupport::finishImageLoads(engine::CCDirector::sharedDirector());
        }
        return driver.step(10);
    }
};

TEST_F(ActivityTabsLayoutEndToEndTest, EveryWelfarePageIsLaidOutUnderTheStrip) {
    ActivityMainPage* hub = openHub("m_pWelfareActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    const int kMoneyTree = 4, kTreasureBox = 3, kCookWine = 2, kGuardGoddess = 7, kWorldBoss = 301;
    for (int entry : {kMoneyTree, kTreasureBox, kCookWine, kGuardGoddess, kWorldBoss}) {
        SCOPED_TRACE(entry);
        ASSERT_NE(hub->getActivityMenuItem(entry), nullptr);
        ASSERT_TRUE(driver.tap(hub->getActivityMenuItem(entry))) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return hub->getCurrentPage() != nullptr; }, "the entry's page"))
            << driver.lastError();
        ASSERT_TRUE(settle()) << driver.lastError();
        std::string lines;
        for (const testsupport::LayoutFinding& finding :
             testsupport::LayoutCheck(driver).checkRunningScene("activity " + std::to_string(entry)))
            lines += finding.line() + "\n";
        EXPECT_EQ(lines, "");
        EXPECT_GT(driver.presentedPixelsOver(driver.findByMember("m_pTableMenuNode"), 0xffff00, 40), 400);
        shoot("activity_" + std::to_string(entry) + ".png");
    }
}

// A badge hops now and then; the strip clips what it shows to its own box, so a badge that hopped
// past the strip's top would lose its number. Each badge in sight is followed through its hops.
TEST_F(ActivityTabsLayoutEndToEndTest, TheStripsBadgesHopInsideTheStrip) {
    ActivityMainPage* hub = openHub("m_pWelfareActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    engine::CCNode* strip = driver.findByMember("m_pTableMenuNode");
    ASSERT_NE(strip, nullptr);
    const engine::CCRect clip = nodeWorldRect(strip, strip->getContentSize());
    const int kBadgeTag = 100;
    std::vector<engine::CCNode*> badges;
    std::vector<float> rest, highest;
    for (int entry : {4, 3, 2, 7, 301}) {
        engine::CCMenuItem* icon = hub->getActivityMenuItem(entry);
        engine::CCNode* badge = icon ? icon->getChildByTag(kBadgeTag) : nullptr;
        if (!badge || !testsupport::UIDriver::isShown(badge)) continue;
        badges.push_back(badge);
        rest.push_back(nodeWorldRect(badge, badge->getContentSize()).getMaxY());
        highest.push_back(rest.back());
    }
    ASSERT_GE(badges.size(), 3u) << "badges in sight on the strip";
    // A hop comes after a pause of at most five seconds and lasts one.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        ASSERT_TRUE(driver.step(1)) << driver.lastError();
        for (size_t i = 0; i < badges.size(); ++i) {
            const engine::CCRect box = nodeWorldRect(badges[i], badges[i]->getContentSize());
            highest[i] = std::max(highest[i], box.getMaxY());
            ASSERT_LE(box.getMaxY(), clip.getMaxY() + 1)
                << "badge " << i << " cut by the strip's top at frame " << frame << ": its top at " << box.getMaxY()
                << ", the strip's at " << clip.getMaxY();
        }
    }
    for (size_t i = 0; i < badges.size(); ++i) EXPECT_GT(highest[i] - rest[i], 10.0f) << "badge " << i << " hopped";
}

}  // namespace

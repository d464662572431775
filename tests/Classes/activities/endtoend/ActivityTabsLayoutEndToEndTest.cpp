// Every page of the activity hub's welfare strip as a player sees it: opened from the home page's
// welfare button, each entry tapped in turn, the page's pictures in, and the layout check run over
// the hub with it; the strip's captions stay in sight over each page.
#include "ActivityHubTest.h"

#include "CCDirector.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/LayoutCheck.h"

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

}  // namespace

// The rules of the VIP pages: the header's missing points, the daily gift's one claim a local day,
// the sale window of the VIP shop's second tab, and the levels the slide shows page through.
#include <gtest/gtest.h>

#include <ctime>

#include "DataManager.h"
#include "VipDailyGiftNode.h"
#include "VipMainInfoNode.h"
#include "VipModel.h"
#include "VipShopPage.h"
#include "VipSlideContentNode.h"
#include "cocoa/CCArray.h"
#include "testsupport/TempTable.h"

namespace {

// Levels 0 to 3; level 1 needs 100 points, 2 500 and 3 1000.
class VipRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadTempTable(
            {{{"id", "0"}, {"need_recharge", "0"}},
             {{"id", "1"}, {"need_recharge", "100"}},
             {{"id", "2"}, {"need_recharge", "500"}},
             {{"id", "3"}, {"need_recharge", "1000"}},
             {{"id", "5"}, {"need_recharge", "9000"}}},
            [](const std::string& path) { return VipModel::getInstance()->loadVipInfo(path.c_str()) ? 1 : 0; });
    }
    void TearDown() override { VipModel::destroyInstance(); }
};

TEST_F(VipRulesTest, TheHeaderCountsThePointsMissingForTheNextLevel) {
    struct Case {
        int vip;
        uint32_t points;
        float factor;
        int current, next, missing;
    } const cases[] = {
        {0, 0, 1.0f, 0, 100, 100},       // the first level ahead
        {1, 100, 1.0f, 100, 500, 400},   // the demo player
        {1, 100, 2.0f, 200, 1000, 800},  // a platform rate of 5 shows twice the points
        {2, 700, 1.0f, 700, 1000, 300},
        {1, 600, 1.0f, 600, 500, -100},  // more than the next level needs: shown as the top
        {3, 1200, 1.0f, 1200, 0, 0},     // no row 4: the top level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        const VipMainInfoNode::Standing standing = VipMainInfoNode::standingOf(c.vip, c.points, c.factor);
        EXPECT_EQ(c.current, standing.current);
        EXPECT_EQ(c.next, standing.next);
        EXPECT_EQ(c.missing, standing.missing);
    }
}

TEST_F(VipRulesTest, TheSlideShowsPageThroughTheLevelsFromOneUpToTheFirstGap) {
    engine::CCArray* rows = VipSlideContentNode::levelRows();
    ASSERT_EQ(3u, rows->count());  // row 0 is no page; row 5 lies after the gap at 4
    for (unsigned i = 0; i < rows->count(); ++i)
        EXPECT_EQ(i + 1, static_cast<VipModel::VipCfg*>(rows->objectAtIndex(i))->id);
}

TEST(VipDailyGiftRuleTest, TheGiftOfThePlayersLevelIsTakenOnceALocalDay) {
    std::tm noon{};
    noon.tm_year = 126;
    noon.tm_mon = 5;
    noon.tm_mday = 10;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const time_t today = std::mktime(&noon);
    const time_t hour = 3600, day = 24 * hour;
    struct Case {
        uint32_t row;
        int vip;
        time_t last;
        bool offered;
    } const cases[] = {
        {3, 3, today - hour, false},     // taken earlier today
        {3, 3, today - day, true},       // taken yesterday
        {3, 3, 0, true},                 // never taken
        {2, 3, today - day, false},      // another level's page
        {1, 0, 0, false},                // VIP 0 has no page of its own
        {3, 3, today - 365 * day, true}  // the same day of another year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        EXPECT_EQ(c.offered, VipDailyGiftNode::canTakeGift(c.row, c.vip, today, c.last));
    }
}

TEST(VipShopSaleWindowTest, TheSaleTabIsOfferedOnlyInsideItsWindow) {
    const uint64_t now = 1000;
    struct Case {
        uint64_t start, end;
        bool open;
    } const cases[] = {
        {0, 0, true},        // no bounds
        {900, 1100, true},   // inside
        {1000, 1000, true},  // both bounds hold at the moment itself
        {1001, 0, false},    // starts in the future
        {0, 999, false},     // ended
        {500, 0, true},      // open-ended
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(c.open, VipShopPage::isSaleWindowOpen(now, c.start, c.end));
    }
}

}  // namespace

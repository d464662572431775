// The fixed entries of the activity hub's tabs by the role's level and recharge, and the server's
// activities by their tab and time.
#include "ActivityMenuEntries.h"

#include "DynamicActivityModel.h"
#include "MonthCardModel.h"
#include "ServerTime.h"
#include "brel.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ActivityMenuEntries;

std::vector<int> tagsOf(const std::vector<ActivityMenuEntry>& entries) {
    std::vector<int> tags;
    for (const ActivityMenuEntry& entry : entries) tags.push_back(entry.tag);
    return tags;
}

TEST(ActivityMenuEntriesTest, FixedEntriesByTabLevelAndRecharge) {
    MonthCardModel::getInstance()->reset();
    struct Case {
        int tab, level;
        bool recharged;
        std::vector<int> tags;
    };
    const std::vector<Case> cases = {
        {4, 14, false, {}},
        {4, 15, false, {kGuardGoddess}},
        {4, 34, true, {kGuardGoddess}},
        {4, 35, false, {kGuardGoddess, kWorldBoss}},
        {2, 1, false, {kFirstCharge}},
        {2, 1, true, {}},
        {1, 50, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + ", level " + std::to_string(c.level));
        EXPECT_EQ(c.tags, tagsOf(listConfigured(c.tab, c.level, c.recharged)));
    }
}

TEST(ActivityMenuEntriesTest, TheMonthCardFollowsTheOffersPeriod) {
    const uint32_t now = ServerTime::getInstance()->getCurrentTime();
    struct Case {
        uint64_t start, end;
        std::vector<int> tags;
    };
    const std::vector<Case> cases = {
        {now - 10, now + 10, {kFirstCharge, kMonthCard}},
        {now + 10, now + 20, {kFirstCharge}},
        {now - 20, now - 10, {kFirstCharge}},
    };
    for (const Case& c : cases) {
        brel::S2C_GetMonthCardConfig config;
        config.set_ret(0);
        out_base::MonthCardConfig* offer = config.add_month_card_config();
        offer->set_id(1);
        offer->set_start_time(c.start);
        offer->set_end_time(c.end);
        offer->set_award_count(30);
        ASSERT_TRUE(MonthCardModel::getInstance()->initWithMessage(config));
        EXPECT_EQ(c.tags, tagsOf(listConfigured(2, 10, false)));
    }
    MonthCardModel::getInstance()->reset();
}

TEST(ActivityMenuEntriesTest, WorldBossStartsWithAnEmptyBadgeAndTheGoddessWithNone) {
    const std::vector<ActivityMenuEntry> entries = listConfigured(4, 40, false);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(-1, entries[0].badge);
    EXPECT_EQ(0, entries[1].badge);
    EXPECT_EQ("mainresource/activity/activity_7_icon.png", entries[0].picture);
    EXPECT_EQ("mainresource/activity/activity_world_boss.png", entries[1].picture);
}

TEST(ActivityMenuEntriesTest, ServerActivitiesOpenNowInTheirTab) {
    const uint32_t now = ServerTime::getInstance()->getCurrentTime();
    brel::S2C_EnterActivitiesUI list;
    list.set_ret(0);
    struct Listed {
        uint32_t id, tag;
        uint64_t start, end;
    };
    for (const Listed& l : std::vector<Listed>{{11, 1, now - 10u, now + 100u},
                                               {12, 2, now - 10u, now + 100u},
                                               {13, 1, now + 50u, now + 100u},
                                               {14, 1, now - 100u, now - 10u},
                                               {15, 1, now - 1000u, now + 1000u}}) {
        out_base::ConfigurableActivity* activity = list.add_cas();
        activity->set_id(l.id);
        activity->set_tag(l.tag);
        activity->set_start_time(l.start);
        activity->set_end_time(l.end);
        activity->set_version(1);
        activity->set_icon_path("icon" + std::to_string(l.id));
        activity->set_icon_name("name");
    }
    ASSERT_TRUE(DynamicActivityModel::getInstance()->updateActivityList(list));
    const std::vector<ActivityMenuEntry> entries = listServerActivities(1);
    EXPECT_EQ((std::vector<int>{11, 15}), tagsOf(entries));
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(kDynamicActivity, entries[0].type);
    EXPECT_EQ("mainresource/activity/icon11.png", entries[0].picture);
    EXPECT_EQ(0, entries[0].badge);
}

}  // namespace

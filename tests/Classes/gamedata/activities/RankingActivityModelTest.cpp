#include "RankingActivityModel.h"
#include "NotificationIds.h"

#include "DataManager.h"
#include "RankActivityReceivers.h"
#include "RankingActivityChildInfo.h"
#include "RankingActivityInfo.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

const uint32_t kNow = 1700000000;
const uint32_t kOwnRole = 10001;
time_t fixedClock() { return time_t(kNow); }

out_base::RankActivity_Branch* addBand(out_base::RankActivity& activity, uint32_t id, uint32_t count,
                                       std::vector<std::pair<uint32_t, uint32_t>> received) {
    out_base::RankActivity_Branch* band = activity.add_branches();
    band->set_id(id);
    band->set_comment("band " + std::to_string(id));
    band->set_count(count);
    band->set_min_rank(id);
    band->set_max_rank(id * 10);
    for (const auto& [role, times] : received) {
        out_base::RankActivity_RewardInfo* reward = band->add_rewards();
        reward->set_role_id(role);
        reward->set_rank(1);
        reward->set_is_received(times);
        reward->set_set_time(kNow - 5);
        reward->set_received_time(0);
    }
    out_base::RankActivity_Award* award = band->add_awards();
    award->set_type(1);
    award->set_value(0);
    award->set_size(100 * id);
    return band;
}

out_base::RankActivity rankActivity(uint32_t id, uint64_t settle, uint64_t end) {
    out_base::RankActivity activity;
    activity.set_id(id);
    activity.set_type(2);
    activity.set_start_time(kNow - 1000);
    activity.set_settle_time(settle);
    activity.set_end_time(end);
    activity.set_title("Top players");
    activity.set_desc("Rise");
    activity.set_icon_path("rank" + std::to_string(id));
    activity.set_icon_name("Rank " + std::to_string(id));
    return activity;
}

void addCard(brel::S2C_ReceiveRankActivityAward& reply, uint32_t id, uint32_t type) {
    out_base::Card* card = reply.add_card();
    card->set_id(id);
    card->set_type(type);
}

class RankingActivityModelTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerRankActivityReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        ServerTime::setDeviceClock(&fixedClock);
        ServerTime::getInstance()->setServerTime(int(kNow));
        DataManager::getInstance()->getRoleInfo().id = kOwnRole;
        model->updateActivityList(brel::S2C_GetRankActivity());
    }
    void TearDown() override {
        ServerTime::setDeviceClock(nullptr);
        GameStateTest::TearDown();
    }
    void list(std::vector<out_base::RankActivity> activities) {
        brel::S2C_GetRankActivity reply;
        reply.set_ret(0);
        for (const auto& a : activities) *reply.add_activities() = a;
        deliver(brel::ID_S2C_GetRankActivity, reply);
    }

    RankingActivityModel* model = RankingActivityModel::getInstance();
};

TEST_F(RankingActivityModelTest, AListBuildsTheBandsAndThePlayersOwnEntry) {
    out_base::RankActivity first = rankActivity(1, kNow, kNow + 50);
    addBand(first, 3, 1, {{kOwnRole, 0}});
    addBand(first, 1, 2, {{7, 0}, {kOwnRole, 2}});
    addBand(first, 2, 1, {{7, 1}});
    addBand(first, 1, 2, {{kOwnRole, 1}, {kOwnRole, 2}, {8, 0}});  // the later band 1 wins
    first.set_tag(3);
    list({first, rankActivity(2, kNow, kNow)});

    RankingActivityInfo* info = model->getActivityInfo(1);
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(3u, info->tag);
    EXPECT_EQ(0u, model->getActivityInfo(2)->tag);
    EXPECT_EQ("mainresource/activity/rank1.png", info->icon_file);
    EXPECT_EQ(3u, info->getChildren()->count());
    EXPECT_EQ(nullptr, info->getChildInfo(0));
    EXPECT_EQ(nullptr, info->getChildInfo(4));
    RankingActivityChildInfo* one = info->getChildInfo(1);
    EXPECT_EQ(1u, one->id);
    EXPECT_EQ(3u, one->rewards.size());
    EXPECT_EQ(2u, one->received);   // the last own entry
    EXPECT_TRUE(one->can_receive);  // set by the first own entry, and kept
    RankingActivityChildInfo* two = info->getChildInfo(2);
    EXPECT_EQ(0u, two->received);  // the player is not in this band
    EXPECT_FALSE(two->can_receive);
    EXPECT_TRUE(info->getChildInfo(3)->can_receive);
    EXPECT_EQ(300u, info->getChildInfo(3)->awards.at(0).size);
    EXPECT_EQ(std::vector<int>{kRankActivitiesListed}, observer.ids());
    EXPECT_EQ(nullptr, observer.posted[0].first);

    // The next list drops what it no longer names; a failed one changes nothing.
    list({rankActivity(2, kNow, kNow)});
    EXPECT_EQ(nullptr, model->getActivityInfo(1));
    EXPECT_EQ(1u, model->getActivityArray()->count());
    brel::S2C_GetRankActivity refused;
    refused.set_ret(4);
    deliver(brel::ID_S2C_GetRankActivity, refused);
    EXPECT_EQ(1u, model->getActivityArray()->count());
    EXPECT_EQ(std::vector<int>{4}, ui.errors);
    EXPECT_EQ((std::vector<int>{kRankActivitiesListed, kRankActivitiesListed}), observer.ids());
}

TEST_F(RankingActivityModelTest, ClaimsOnlyBetweenTheSettleAndTheEndTime) {
    struct Case {
        const char* name;
        int64_t settle, end;  // offsets from now
        uint32_t count, received;
        std::string tip;  // empty: sent
    };
    const Case cases[] = {
        {"at exactly the settle time", 0, 10, 1, 0, ""},
        {"at exactly the end time", -10, 0, 1, 0, ""},
        {"a second before settling", 1, 10, 1, 0, "Not yet. "},
        {"after the end", -10, -1, 1, 0, "Ended. "},
        {"received as often as allowed", -10, 10, 2, 2, "Nothing left. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out_base::RankActivity activity = rankActivity(5, kNow + c.settle, kNow + c.end);
        addBand(activity, 1, c.count, {{kOwnRole, c.received}});
        list({activity});
        RankingActivityInfo* info = model->getActivityInfo(5);
        EXPECT_EQ(c.settle <= 0 && c.end >= 0, info->isReceivePeriod());
        EXPECT_EQ(uint64_t(c.settle > 0 ? c.settle : 0), info->getRemainingSettleTime());
        connection.requests.clear();
        ui.tips.clear();
        const int sent = model->requestReward(5, 1);
        if (c.tip.empty()) {
            EXPECT_EQ(1, sent);
            ASSERT_EQ(std::vector<uint32_t>{brel::ID_C2S_ReceiveRankActivityAward}, connection.commands());
            brel::C2S_ReceiveRankActivityAward request;
            ASSERT_TRUE(request.ParseFromString(connection.requests[0].body));
            EXPECT_EQ(5u, request.id());
            EXPECT_EQ(1u, request.branch_id());
        } else {
            EXPECT_EQ(0, sent);
            EXPECT_TRUE(connection.requests.empty());
            EXPECT_EQ(std::vector<std::string>{c.tip}, ui.tips);
        }
    }
    EXPECT_EQ(0, model->requestReward(5, 2));
    EXPECT_EQ(0, model->requestReward(6, 1));
}

TEST_F(RankingActivityModelTest, AClaimReplyListsWhatCameAndIsAnnouncedAlways) {
    for (uint32_t id : {61u, 62u}) {
        out_base::Knight knight;
        knight.set_id(id);
        knight.set_knight_info_id(id == 61 ? 1001 : 1002);
        DataManager::getInstance()->addKnight(knight, 0);
    }
    out_base::Equipment sword;
    sword.set_id(61);
    sword.set_equipment_info_id(2001);
    DataManager::getInstance()->addEquipment(sword, 0);

    struct Case {
        const char* name;
        void (*fill)(brel::S2C_ReceiveRankActivityAward&);
        std::string tip;
    };
    const Case cases[] = {
        {"money only",
         [](auto& m) {
             m.set_gold(0);
             m.set_money(300);
         },
         "Received: Money*300"},
        {"two knights",
         [](auto& m) {
             addCard(m, 61, 0);
             addCard(m, 62, 0);
         },
         "Received: Arthur*1, Merlin*1"},
        {"everything, with unknown parts left out",
         [](auto& m) {
             m.set_gold(5);
             m.set_money(6);
             addCard(m, 61, 1);  // the sword, by its kind
             addCard(m, 99, 0);  // not in the bag
             out_base::ItemInfo* item = m.add_iteminfos();
             item->set_item_info_id(3001);
             item->set_item_size(2);
             item = m.add_iteminfos();
             item->set_item_info_id(3999);
             item->set_item_size(1);
         },
         "Received: Gold*5, Money*6, Sword*1, Potion*2"},
        {"nothing", [](auto&) {}, "Received: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brel::S2C_ReceiveRankActivityAward reply;
        reply.set_ret(0);
        reply.set_id(5);
        reply.set_branch_id(1);
        c.fill(reply);
        ui.tips.clear();
        deliver(brel::ID_S2C_ReceiveRankActivityAward, reply);
        EXPECT_EQ(std::vector<std::string>{c.tip}, ui.tips);
    }
    observer.clear();
    ui.tips.clear();

    brel::S2C_ReceiveRankActivityAward refused;
    refused.set_ret(9);
    refused.set_id(5);
    refused.set_branch_id(1);
    deliver(brel::ID_S2C_ReceiveRankActivityAward, refused);
    EXPECT_EQ(std::vector<int>{9}, ui.errors);
    // Cut short after the result: still announced, with the result read.
    const std::string whole = refused.SerializeAsString();
    deliverBody(brel::ID_S2C_ReceiveRankActivityAward, whole.substr(0, 2));
    deliverBody(brel::ID_S2C_ReceiveRankActivityAward, "");
    EXPECT_TRUE(ui.tips.empty());
    ASSERT_EQ((std::vector<int>{kRankActivityAwardReceived, kRankActivityAwardReceived, kRankActivityAwardReceived}),
              observer.ids());
    std::vector<int> results;
    for (const Posted& p : observer.posted) results.push_back(static_cast<engine::CCInteger*>(p.first)->getValue());
    EXPECT_EQ((std::vector<int>{9, 9, 0}), results);
}

}  // namespace
}  // namespace gamestate_test

#include "DynamicActivityModel.h"
#include "NotificationIds.h"

#include "DataManager.h"
#include "DynamicActivityChildInfo.h"
#include "DynamicActivityInfo.h"
#include "DynamicActivityReceivers.h"
#include "OrdersData.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

const uint32_t kNow = 1700000000;
time_t fixedClock() { return time_t(kNow); }

out_base::ConfigurableActivity activity(uint32_t id, uint32_t version, uint32_t start, uint32_t end) {
    out_base::ConfigurableActivity a;
    a.set_id(id);
    a.set_version(version);
    a.set_start_time(start);
    a.set_end_time(end);
    a.set_icon_path("act" + std::to_string(id));
    a.set_icon_name("Activity " + std::to_string(id));
    return a;
}

void addAward(google::protobuf::RepeatedPtrField<out_base::ConfigurableActivityReward>* list, uint32_t type,
              uint32_t value, uint32_t size) {
    out_base::ConfigurableActivityReward* award = list->Add();
    award->set_type(type);
    award->set_value(value);
    award->set_size(size);
}

class DynamicActivityModelTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerDynamicActivityReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        ServerTime::setDeviceClock(&fixedClock);
        ServerTime::getInstance()->setServerTime(int(kNow));
        model->updateActivityList(brel::S2C_EnterActivitiesUI());  // forgets every activity
    }
    void TearDown() override {
        ServerTime::setDeviceClock(nullptr);
        GameStateTest::TearDown();
    }

    void list(std::vector<out_base::ConfigurableActivity> activities) {
        brel::S2C_EnterActivitiesUI reply;
        reply.set_ret(0);
        for (const auto& a : activities) *reply.add_cas() = a;
        deliver(brel::ID_S2C_EnterActivitiesUI, reply);
    }
    // A detail of activity `id` of the given type with one branch per id, each with one
    // condition (kind 3: knight 1001, size 1) unless `conds` says otherwise.
    brel::S2C_EnterActivityUI detail(uint32_t id, uint32_t type, std::vector<uint32_t> branchIds) {
        brel::S2C_EnterActivityUI reply;
        reply.set_ret(0);
        *reply.mutable_ca() = activity(id, 3, kNow - 100, kNow + 100);
        reply.set_title("Title");
        reply.set_des("About");
        reply.set_type(type);
        for (uint32_t branchId : branchIds) {
            out_base::ConfigurableActivityBranch* branch = reply.add_cabs();
            branch->set_id(branchId);
            branch->set_des("branch " + std::to_string(branchId));
            addAward(branch->mutable_cars(), 1, 0, 10 * branchId);
        }
        return reply;
    }
    void state(uint32_t id, std::vector<std::array<uint32_t, 3>> branches) {
        brel::S2C_ConfigurableActivityState reply;
        reply.set_ret(0);
        reply.set_id(id);
        for (const auto& [branchId, count, sum] : branches) {
            reply.add_branch_id(branchId);
            reply.add_count(count);
            reply.add_sum(sum);
        }
        deliver(brel::ID_S2C_ConfigurableActivityState, reply);
    }
    std::vector<uint32_t> listedIds() {
        std::vector<uint32_t> ids;
        engine::CCArray* all = model->getActivityArray();
        for (unsigned i = 0; i < all->count(); ++i)
            ids.push_back(static_cast<DynamicActivityInfo*>(all->objectAtIndex(i))->id);
        return ids;
    }
    void ownKnight(uint32_t id, int infoId, int level, uint32_t time, bool equipped) {
        out_base::Knight knight;
        knight.set_id(id);
        knight.set_knight_info_id(uint32_t(infoId));
        knight.set_level(uint32_t(level));
        knight.set_time(time);
        DataManager::getInstance()->addKnight(knight, equipped ? 1 : 0);
    }

    DynamicActivityModel* model = DynamicActivityModel::getInstance();
};

TEST_F(DynamicActivityModelTest, AListReplacesEveryActivityAndDropsTheUnlisted) {
    list({activity(1, 1, 0, 0), activity(2, 1, 0, 0), activity(3, 1, 0, 0)});
    deliver(brel::ID_S2C_EnterActivityUI, detail(2, 3, {1}));
    ASSERT_FALSE(model->getActivityInfo(2)->needsDetail());

    out_base::ConfigurableActivity again = activity(2, 1, 0, 0);
    again.set_tag(4);
    list({activity(3, 1, 0, 0), activity(2, 9, 0, 0), again});
    EXPECT_EQ((std::vector<uint32_t>{3, 2}), listedIds());  // 1 dropped; the repeated 2 keeps the later entry
    DynamicActivityInfo* second = model->getActivityInfo(2);
    EXPECT_EQ(1u, second->version);
    EXPECT_EQ(4u, second->tag);
    EXPECT_EQ("", second->title);  // a fresh record: the detail is asked for again
    EXPECT_TRUE(second->needsDetail());
    EXPECT_EQ(nullptr, second->getChildInfo(1));
    EXPECT_EQ("mainresource/activity/act2.png", second->icon_file);
    EXPECT_EQ("Activity 2", second->icon_name);
    EXPECT_EQ((std::vector<int>{kActivitiesListed, kActivityDetailed, kActivitiesListed}), observer.ids());

    brel::S2C_EnterActivitiesUI refused;
    refused.set_ret(5);
    deliver(brel::ID_S2C_EnterActivitiesUI, refused);
    EXPECT_EQ((std::vector<uint32_t>{3, 2}), listedIds());
    EXPECT_EQ(std::vector<int>{5}, ui.errors);
    EXPECT_EQ(kActivitiesListed, observer.posted.back().id);
    EXPECT_EQ(5, static_cast<engine::CCInteger*>(observer.posted.back().first)->getValue());
}

TEST_F(DynamicActivityModelTest, ADetailBuildsTheBranchesInIdOrder) {
    list({activity(5, 2, 0, 0)});
    brel::S2C_EnterActivityUI reply = detail(5, 4, {3, 1, 2});
    reply.mutable_cabs(2)->set_des("second, first copy");
    *reply.add_cabs() = reply.cabs(2);
    reply.mutable_cabs(3)->set_des("second, later copy");
    addAward(reply.mutable_cabs(3)->mutable_conds(), 7, 3, 2);
    reply.set_tag(6);
    deliver(brel::ID_S2C_EnterActivityUI, reply);

    DynamicActivityInfo* info = model->getActivityInfo(5);
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(4u, info->type);
    EXPECT_EQ(6u, info->tag);
    EXPECT_EQ("Title", info->title);
    EXPECT_EQ(3u, info->seen_version);
    EXPECT_FALSE(info->needsDetail());
    EXPECT_EQ(3u, info->getChildren()->count());
    EXPECT_EQ(nullptr, info->getChildInfo(0));
    EXPECT_EQ(nullptr, info->getChildInfo(4));
    for (uint32_t n = 1; n <= 3; ++n) EXPECT_EQ(n, info->getChildInfo(n)->id);
    DynamicActivityChildInfo* second = info->getChildInfo(2);
    EXPECT_EQ("second, later copy", second->des);
    EXPECT_EQ(5u, second->activity_id);
    ASSERT_EQ(1u, second->conds.size());
    EXPECT_EQ(7u, second->conds[0].type);
    EXPECT_EQ(20u, second->rewards.at(0).size);

    // A detail of an activity not listed comes last; one without an activity id changes nothing.
    list({activity(5, 2, 0, 0), activity(6, 2, 0, 0)});
    deliver(brel::ID_S2C_EnterActivityUI, detail(8, 3, {1}));
    EXPECT_EQ((std::vector<uint32_t>{5, 6, 8}), listedIds());
    EXPECT_TRUE(model->updateActivityDetail(detail(5, 3, {1})));
    EXPECT_EQ((std::vector<uint32_t>{5, 6, 8}), listedIds());  // applied in place
    EXPECT_FALSE(model->updateActivityDetail(detail(0, 3, {1})));
    brel::S2C_EnterActivityUI bare;
    bare.set_ret(0);
    EXPECT_FALSE(model->updateActivityDetail(bare));
    // A record keeps its own id.
    DynamicActivityInfo* six = model->getActivityInfo(6);
    EXPECT_FALSE(six->initWithMessage(detail(7, 3, {1})));
    EXPECT_EQ(6u, six->id);
}

TEST_F(DynamicActivityModelTest, AStateSetsTheCountersOfTheBranchesItNames) {
    deliver(brel::ID_S2C_EnterActivityUI, detail(4, 3, {1, 2, 3}));
    state(4, {{2, 1, 3}, {4, 9, 9}});
    DynamicActivityInfo* info = model->getActivityInfo(4);
    EXPECT_EQ(1u, info->getChildInfo(2)->count);
    EXPECT_EQ(3u, info->getChildInfo(2)->sum);
    for (uint32_t n : {1u, 3u}) EXPECT_EQ(0u, info->getChildInfo(n)->sum + info->getChildInfo(n)->count);

    // Lists of different lengths are read as far as all three go.
    brel::S2C_ConfigurableActivityState uneven;
    uneven.set_ret(0);
    uneven.set_id(4);
    for (uint32_t n : {1u, 3u}) uneven.add_branch_id(n);
    uneven.add_count(2);
    uneven.add_sum(5);
    uneven.add_sum(6);
    EXPECT_TRUE(model->updateActivityState(uneven));
    EXPECT_EQ(2u, info->getChildInfo(1)->count);
    EXPECT_EQ(5u, info->getChildInfo(1)->sum);
    EXPECT_EQ(0u, info->getChildInfo(3)->sum);

    uneven.set_id(40);
    EXPECT_FALSE(model->updateActivityState(uneven));
    EXPECT_EQ((std::vector<int>{kActivityDetailed, kActivityStated}), observer.ids());
}

// The orders say 30 gold were spent in the hour the activities start.
void spendGoldAtTheStart() {
    const time_t start = time_t(kNow - 100);
    struct tm local {};
    localtime_r(&start, &local);
    const uint32_t hour = uint32_t(local.tm_hour);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    brel::S2C_GetOrders orders;
    orders.set_ret(0);
    out_base::CostGoldOrder* day = orders.add_gold_costs();
    day->set_day_time(uint64_t(mktime(&local)));
    auto* cost = day->add_costs();
    cost->set_hour(hour);
    cost->set_amount(30);
    OrdersData::getInstance()->initWithMessage(orders);
}

TEST_F(DynamicActivityModelTest, AClaimIsCheckedBeforeItIsSent) {
    DataManager::getInstance()->getRoleInfo().gold = 50;
    ownKnight(71, 1001, 3, kNow - 50, false);
    spendGoldAtTheStart();
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t endOffset;  // end time - now
        std::array<uint32_t, 2> counters;
        std::vector<std::array<uint32_t, 3>> conds;
        std::string tip;  // empty: sent
    };
    const std::vector<Case> cases = {
        {"open, unclaimed, no conditions", 3, 100, {0, 1}, {}, ""},
        {"at exactly the end time", 3, 0, {0, 1}, {}, ""},
        {"claimed as often as allowed", 3, 100, {1, 1}, {}, "Nothing left. "},
        {"type 3 ignores conditions", 3, 100, {0, 1}, {{1, 0, 999}}, ""},
        {"holds enough gold", 2, 100, {0, 1}, {{1, 0, 50}}, ""},
        {"holds too little gold", 2, 100, {0, 1}, {{1, 0, 51}}, "Not yet. "},
        {"holds the knight", 2, 100, {0, 1}, {{3, 1001, 1}}, ""},
        {"every condition must hold", 2, 100, {0, 1}, {{3, 1001, 1}, {5, 3001, 1}}, "Not yet. "},
        {"holdings know no star count", 2, 100, {0, 1}, {{7, 3, 1}}, "Not yet. "},
        {"obtained the knight since the start", 4, 100, {0, 1}, {{3, 1001, 1}}, ""},
        {"obtained a 3-star knight", 4, 100, {0, 1}, {{7, 3, 1}}, ""},
        {"obtained too few", 4, 100, {0, 1}, {{3, 1001, 2}}, "Not yet. "},
        {"gold is no obtained card", 4, 100, {0, 1}, {{1, 0, 0}}, "Not yet. "},
        {"never recharged", 1, 100, {0, 1}, {{1, 0, 0}}, "Not yet. "},
        {"spent enough gold since the start", 5, 100, {0, 1}, {{1, 0, 30}}, ""},
        {"spent too little gold", 5, 100, {0, 1}, {{1, 0, 31}}, "Not yet. "},
        {"unknown type checks nothing", 9, 100, {0, 1}, {{1, 0, 999}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brel::S2C_EnterActivityUI reply = detail(30, c.type, {1});
        reply.mutable_ca()->set_end_time(kNow + c.endOffset);
        for (const auto& [type, value, size] : c.conds)
            addAward(reply.mutable_cabs(0)->mutable_conds(), type, value, size);
        ASSERT_TRUE(model->updateActivityDetail(reply));
        state(30, {{1, c.counters[0], c.counters[1]}});
        connection.requests.clear();
        ui.tips.clear();
        const int sent = model->requestReward(30, 1);
        if (c.tip.empty()) {
            EXPECT_EQ(1, sent);
            ASSERT_EQ(std::vector<uint32_t>{brel::ID_C2S_GetConfigurableActivityReward}, connection.commands());
            brel::C2S_GetConfigurableActivityReward request;
            ASSERT_TRUE(request.ParseFromString(connection.requests[0].body));
            EXPECT_EQ(30u, request.id());
            EXPECT_EQ(1u, request.branch_id());
            EXPECT_TRUE(ui.tips.empty());
        } else {
            EXPECT_EQ(0, sent);
            EXPECT_TRUE(connection.requests.empty());
            EXPECT_EQ(std::vector<std::string>{c.tip}, ui.tips);
        }
    }
}

TEST_F(DynamicActivityModelTest, ClaimsRefusedBeforeAStateOrAfterTheEnd) {
    EXPECT_EQ(0, model->requestReward(31, 1));  // no such activity: nothing shown
    brel::S2C_EnterActivityUI reply = detail(31, 3, {1});
    model->updateActivityDetail(reply);
    EXPECT_EQ(0, model->requestReward(31, 2));  // no such branch
    EXPECT_TRUE(ui.tips.empty());
    EXPECT_EQ(0, model->requestReward(31, 1));  // no state yet: 0 of 0 left
    reply.mutable_ca()->set_end_time(kNow - 1);
    model->updateActivityDetail(reply);
    state(31, {{1, 0, 1}});
    EXPECT_EQ(0, model->requestReward(31, 1));
    EXPECT_EQ((std::vector<std::string>{"Nothing left. ", "Ended. "}), ui.tips);
    EXPECT_TRUE(connection.requests.empty());
}

TEST_F(DynamicActivityModelTest, CardsCountFromTheStartTimeInBothLists) {
    ownKnight(81, 1001, 9, kNow - 200, true);  // before the start
    ownKnight(82, 1001, 9, kNow - 100, true);  // at the start
    ownKnight(83, 1001, 2, kNow, false);
    ownKnight(84, 1002, 2, kNow, false);
    out_base::Equipment sword;
    sword.set_id(91);
    sword.set_equipment_info_id(2001);
    sword.set_time(kNow);
    DataManager::getInstance()->addEquipment(sword, 0);
    const uint64_t start = kNow - 100;
    EXPECT_EQ(2u, DynamicActivityModel::countKnightsSince(1001, start));
    EXPECT_EQ(3u, DynamicActivityModel::countKnightsSince(1001, 0));
    EXPECT_EQ(1u, DynamicActivityModel::countKnightsByStarSince(5, start));
    EXPECT_EQ(1u, DynamicActivityModel::countEquipmentSince(2001, start));
    EXPECT_EQ(1u, DynamicActivityModel::countEquipmentByStarSince(4, start, -1));
    EXPECT_EQ(1u, DynamicActivityModel::countEquipmentByStarSince(4, start, 1));
    EXPECT_EQ(0u, DynamicActivityModel::countEquipmentByStarSince(4, start, 2));

    deliver(brel::ID_S2C_EnterActivityUI, detail(40, 4, {1}));
    DynamicActivityInfo* obtained = model->getActivityInfo(40);
    const DynamicActivityAwardInfo knights{3, 1001, 1}, weapons{9, 4, 1}, gold{1, 0, 1}, items{5, 3001, 1};
    EXPECT_EQ(2u, DynamicActivityModel::getConditionProgress(obtained, &knights));
    EXPECT_EQ(1u, DynamicActivityModel::getConditionProgress(obtained, &weapons));
    EXPECT_EQ(0u, DynamicActivityModel::getConditionProgress(obtained, &items));
    DataManager::getInstance()->getRoleInfo().gold = 12;
    EXPECT_EQ(12u, DynamicActivityModel::getConditionProgress(obtained, &gold));
    EXPECT_EQ(0u, DynamicActivityModel::getConditionProgress(nullptr, &gold));
    EXPECT_EQ(0u, DynamicActivityModel::getConditionProgress(obtained, nullptr));
    // Holdings count the bag below level 5 only.
    deliver(brel::ID_S2C_EnterActivityUI, detail(41, 2, {1}));
    EXPECT_EQ(1u, DynamicActivityModel::getConditionProgress(model->getActivityInfo(41), &knights));
}

TEST_F(DynamicActivityModelTest, ARewardAsksForTheNewStateAndListsWhatCame) {
    brel::S2C_GetConfigurableActivityReward reply;
    reply.set_ret(0);
    reply.set_id(12);
    addAward(reply.mutable_rewards(), 1, 0, 100);
    addAward(reply.mutable_rewards(), 3, 1999, 1);  // unknown knight: an empty part
    addAward(reply.mutable_rewards(), 5, 3001, 2);
    deliver(brel::ID_S2C_GetConfigurableActivityReward, reply);
    EXPECT_EQ(std::vector<std::string>{"Received: Gold*100, , Potion*2"}, ui.tips);
    ASSERT_EQ(std::vector<uint32_t>{brel::ID_C2S_ConfigurableActivityState}, connection.commands());
    brel::C2S_ConfigurableActivityState request;
    ASSERT_TRUE(request.ParseFromString(connection.requests[0].body));
    EXPECT_EQ(12u, request.id());

    reply.clear_rewards();
    deliver(brel::ID_S2C_GetConfigurableActivityReward, reply);
    EXPECT_EQ("Received: ", ui.tips.back());

    reply.set_ret(8);
    deliver(brel::ID_S2C_GetConfigurableActivityReward, reply);
    EXPECT_EQ(2u, ui.tips.size());
    EXPECT_EQ(std::vector<int>{8}, ui.errors);
    EXPECT_EQ((std::vector<int>{kActivityRewarded, kActivityRewarded, kActivityRewarded}), observer.ids());
    // The second reward's request for the same state waits for the answer to the first.
    EXPECT_EQ(1u, connection.requests.size());
}

}  // namespace
}  // namespace gamestate_test

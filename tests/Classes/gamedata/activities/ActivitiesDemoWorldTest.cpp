// The activity hub's requests answered by the demo world fill the activity models.
#include "DataManager.h"
#include "NotificationIds.h"
#include "DynamicActivityChildInfo.h"
#include "DynamicActivityInfo.h"
#include "DynamicActivityModel.h"
#include "DynamicActivityReceivers.h"
#include "RankActivityReceivers.h"
#include "RankingActivityChildInfo.h"
#include "RankingActivityInfo.h"
#include "RankingActivityModel.h"
#include "RankActivitySenders.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "testsupport/DemoWorldReplies.h"

namespace gamestate_test {
namespace {

class ActivitiesDemoWorldTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override {
        registerDynamicActivityReceivers(dispatcher);
        registerRankActivityReceivers(dispatcher);
    }
};

TEST_F(ActivitiesDemoWorldTest, TheHubListsDetailsAndStatesTheWorldsActivities) {
    DynamicActivityModel* model = DynamicActivityModel::getInstance();
    ASSERT_EQ(1, model->requestActivities());
    EXPECT_EQ(1, answerRequests());
    engine::CCArray* listed = model->getActivityArray();
    ASSERT_EQ(1u, listed->count());
    auto* activity = static_cast<DynamicActivityInfo*>(listed->objectAtIndex(0));
    EXPECT_TRUE(activity->needsDetail());
    EXPECT_EQ(1u, activity->tag);

    model->requestActivityDetail(activity->id);
    answerRequests();
    activity = model->getActivityInfo(activity->id);
    EXPECT_FALSE(activity->needsDetail());
    EXPECT_EQ(3u, activity->type);
    EXPECT_FALSE(activity->title.empty());
    ASSERT_NE(nullptr, activity->getChildInfo(2));
    EXPECT_EQ(2u, activity->getChildInfo(2)->rewards.size());

    model->requestActivityState(activity->id);
    answerRequests();
    EXPECT_LT(activity->getChildInfo(1)->count, activity->getChildInfo(1)->sum);
    EXPECT_EQ(activity->getChildInfo(2)->count, activity->getChildInfo(2)->sum);
    EXPECT_EQ((std::vector<int>{kActivitiesListed, kActivityDetailed, kActivityStated}), observer.ids());
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(ActivitiesDemoWorldTest, AClaimIsCountedByTheWorldAndRefusedOnceUsedUp) {
    DynamicActivityModel* model = DynamicActivityModel::getInstance();
    model->requestActivities();
    answerRequests();
    const uint32_t id = static_cast<DynamicActivityInfo*>(model->getActivityArray()->objectAtIndex(0))->id;
    model->requestActivityDetail(id);
    model->requestActivityState(id);
    answerRequests();
    DynamicActivityChildInfo* open = model->getActivityInfo(id)->getChildInfo(1);
    ASSERT_LT(open->count, open->sum);

    // The claim's reply shows the rewards and asks for the counters, which the world has raised.
    ASSERT_EQ(1, model->requestReward(id, 1));
    answerRequests();
    EXPECT_EQ(std::vector<std::string>{"Received: Gold*50"}, ui.tips);
    EXPECT_EQ(open->sum, model->getActivityInfo(id)->getChildInfo(1)->count);
    const size_t sent = connection.requests.size();
    EXPECT_EQ(0, model->requestReward(id, 1));
    EXPECT_EQ(sent, connection.requests.size());
    EXPECT_EQ("Nothing left. ", ui.tips.back());
}

TEST_F(ActivitiesDemoWorldTest, TheRankingActivitiesNameThePlayersOwnBand) {
    DataManager::getInstance()->getRoleInfo().id = world.state<brel::S2C_GetRole>().role().id();
    RankActivitySenders::sendGetRankActivity();
    EXPECT_EQ(1, answerRequests());
    EXPECT_EQ(std::vector<int>{kRankActivitiesListed}, observer.ids());
    engine::CCArray* listed = RankingActivityModel::getInstance()->getActivityArray();
    ASSERT_EQ(1u, listed->count());
    auto* race = static_cast<RankingActivityInfo*>(listed->objectAtIndex(0));
    ASSERT_NE(nullptr, race->getChildInfo(2));
    EXPECT_TRUE(race->getChildInfo(1)->can_receive);
    EXPECT_FALSE(race->getChildInfo(2)->can_receive);
}

}  // namespace
}  // namespace gamestate_test

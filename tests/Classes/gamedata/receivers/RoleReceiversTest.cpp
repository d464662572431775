#include "GameDataTest.h"
#include "NotificationIds.h"

#include "CharactorCountDownData.h"
#include "GameHandler.h"
#include "IBattleStarter.h"
#include "IGuideSteps.h"
#include "IPlatformBridge.h"
#include "LootDataManager.h"
#include "GuideAwardInfo.h"
#include "QorvLanguage.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

namespace gamestate_test {
namespace {

const std::vector<uint32_t> kSecondGroup = {brel::ID_C2S_GetSevendayGiftList, brel::ID_C2S_GetFriendList,
                                            brel::ID_C2S_GetAwardModuleList,  brel::ID_C2S_LoginReward,
                                            brel::ID_C2S_GetBeautyList,       brel::ID_C2S_EnterGGBattleUI};

struct RecordingPlatform : IPlatformBridge {
    int kind = 1;
    bool scheduled = false;
    int schedules = 0;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    int getPlatformKind() override { return kind; }
    void onGameEvent(const std::string& name, const std::map<std::string, std::string>& params) override {
        events.emplace_back(name, params);
    }
    bool areRemindersScheduled() override { return scheduled; }
    void scheduleActivityReminders() override {
        scheduled = true;
        ++schedules;
    }
};

struct RecordingGuide : IGuideSteps, IBattleStarter {
    int current = -1;
    std::vector<int> inits;
    std::vector<std::string> groups;
    GuideAwardInfo result;
    int guideBattles = 0;
    void initWithGuideId(int id) override { inits.push_back(id); }
    void setWeakGuideGroups(const std::string& group) override { groups.push_back(group); }
    int getCurrentGuideId() const override { return current; }
    void setGuideAward(const GuideAwardInfo& award) override { result = award; }
    void playGuide(const brel::S2C_Guide&) override { ++guideBattles; }
    void playLoot(const brel::S2C_Loot&) override {}
    void playArena(const brel::S2C_Arena&) override {}
    void playExecuteTask(const brel::S2C_ExecuteTask&, bool) override {}
};

class RoleReceiversTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        GameServices::setPlatform(&platform);
        GameServices::setGuide(&guide);
        GameServices::setBattles(&guide);
    }
    void TearDown() override {
        GameServices::setPlatform(nullptr);
        GameServices::setGuide(nullptr);
        GameServices::setBattles(nullptr);
        GameDataTest::TearDown();
    }
    void deliverRole(uint32_t id, uint32_t level) {
        brel::S2C_GetRole message;
        out_base::Role* role = message.mutable_role();
        role->set_id(id);
        role->set_name("Lin <b>");
        role->set_level(level);
        role->set_guide_info_id(12);
        role->set_weak_guide_group("g2");
        deliver(brel::ID_S2C_GetRole, message);
    }
    static brel::S2C_Flush flush(uint32_t ret, bool everything) {
        brel::S2C_Flush message;
        message.set_ret(ret);
        message.set_is_get_role(everything);
        message.set_is_get_card(everything);
        message.set_is_get_slot(true);
        message.set_is_get_item(everything);
        message.set_is_get_mail(everything);
        message.set_is_get_arena(everything);
        message.set_is_get_activity(everything);
        return message;
    }

    RecordingPlatform platform;
    RecordingGuide guide;
};

TEST_F(RoleReceiversTest, TheBurstGoesOutInOrderWithAFullFlush) {
    GameHandler::getInstance()->sendInitRequests();
    const std::vector<uint32_t> expected = {brel::ID_C2S_GetTime,
                                            brel::ID_C2S_GetNoticePad,
                                            brel::ID_C2S_Flush,
                                            brel::ID_C2S_TaskList,
                                            brel::ID_C2S_GetMonthCardConfig,
                                            brel::ID_C2S_GetDailyLive,
                                            brel::ID_C2S_GetResetSeptTaskPrice,
                                            brel::ID_C2S_GetShopOnsale,
                                            brel::ID_C2S_GetOrders,
                                            brel::ID_C2S_GetRankActivity,
                                            brel::ID_C2S_GetActivityFlags,
                                            brel::ID_C2S_VipStatus,
                                            brel::ID_C2S_GetTurnTableInfo};
    EXPECT_EQ(expected, connection.commands());
    brel::C2S_Flush request;
    ASSERT_TRUE(request.ParseFromString(connection.requests[2].body));
    EXPECT_TRUE(request.is_get_role() && request.is_get_card() && request.is_get_slot() && request.is_get_item() &&
                request.is_get_mail() && request.is_get_arena() && request.is_get_activity());
}

TEST_F(RoleReceiversTest, FlushesAnnounceOnlyTheFullRefreshAndAlwaysAskForTheSecondGroup) {
    struct Case {
        brel::S2C_Flush message;
        std::vector<int> posted;
        std::vector<uint32_t> sent;
        std::vector<int> errors;
    };
    const Case cases[] = {
        {flush(0, true), {1303}, kSecondGroup, {}},
        {flush(0, false), {}, kSecondGroup, {}},
        {flush(5, true), {}, {}, {5}},
    };
    for (const Case& c : cases) {
        newConnection();
        connection.requests.clear();
        observer.clear();
        ui.errors.clear();
        deliver(brel::ID_S2C_Flush, c.message);
        EXPECT_EQ(c.posted, observer.ids());
        EXPECT_EQ(c.sent, connection.commands());
        EXPECT_EQ(c.errors, ui.errors);
    }
}

TEST_F(RoleReceiversTest, TheFirstRoleIsNoLevelUpAndALaterHigherLevelIs) {
    deliverRole(501, 7);
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    EXPECT_EQ(501u, role.id);
    EXPECT_EQ(7, role.level);
    EXPECT_EQ(300, role.max_card_size);  // the default capacity
    EXPECT_EQ(501u, SenderWrapper::getInstance()->header[2]);
    EXPECT_EQ(std::vector<int>{kRoleChanged}, observer.ids());
    // The post carries the role it changed, so no observer reads it back.
    EXPECT_EQ(static_cast<void*>(&DataManager::getInstance()->getRoleInfo()), observer.posted[0].data);
    // Every role fill asks for the recovery count-downs.
    EXPECT_EQ(std::vector<uint32_t>{brel::ID_C2S_GetRemainingDuration}, connection.commands());
    EXPECT_EQ(std::vector<int>{12}, guide.inits);
    EXPECT_EQ(std::vector<std::string>{"g2"}, guide.groups);

    observer.clear();
    deliverRole(501, 7);  // the same level
    EXPECT_EQ(std::vector<int>{kRoleChanged}, observer.ids());
    // The count-downs come: the next fill may ask for them again.
    brel::S2C_GetRemainingDuration durations;
    durations.set_peace_duration(0);
    durations.set_energy_recover_duration(0);
    durations.set_physical_recover_duration(0);
    durations.set_grant_exploit_duration(0);
    deliver(brel::ID_S2C_GetRemainingDuration, durations);

    observer.clear();
    connection.requests.clear();
    deliverRole(501, 8);
    EXPECT_EQ((std::vector<int>{kRoleLevelRose, kRoleChanged}), observer.ids());
    EXPECT_EQ(1, ui.levelUpPending);
    ASSERT_EQ((std::vector<uint32_t>{brel::ID_C2S_Flush, brel::ID_C2S_GetRemainingDuration}), connection.commands());
    brel::C2S_Flush request;
    ASSERT_TRUE(request.ParseFromString(connection.requests[0].body));
    EXPECT_TRUE(request.is_get_slot());
    EXPECT_FALSE(request.is_get_role() || request.is_get_card() || request.is_get_activity());
    ASSERT_EQ(1u, platform.events.size());
    EXPECT_EQ("LevelUpdate", platform.events[0].first);
    const std::map<std::string, std::string> params = {{"role_id", "501"}, {"level", "8"}, {"name", "Lin <b>"}};
    EXPECT_EQ(params, platform.events[0].second);

    platform.kind = 2;  // another platform hears nothing of it
    deliverRole(501, 9);
    EXPECT_EQ(1u, platform.events.size());
    EXPECT_EQ(2, ui.levelUpPending);
}

TEST_F(RoleReceiversTest, BodiesThatDoNotParseChangeNothing) {
    deliverBody(brel::ID_S2C_GetRole, "");    // the role is required
    deliverBody(brel::ID_S2C_Flush, "\x08");  // truncated
    brel::S2C_GetRole role;
    role.mutable_role()->set_level(9);
    deliverBody(brel::ID_S2C_GetRole, role.SerializePartialAsString());  // the role lacks its id
    EXPECT_TRUE(observer.posted.empty());
    EXPECT_TRUE(connection.requests.empty());
    EXPECT_EQ(0u, DataManager::getInstance()->getRoleInfo().id);
}

TEST_F(RoleReceiversTest, RemainingDurationsReachTheCountDownsTheLootStoreAndThePages) {
    brel::S2C_GetRemainingDuration message;
    message.set_energy_recover_duration(30);
    message.set_physical_recover_duration(40);
    message.set_peace_duration(50);
    message.set_grant_exploit_duration(60);
    deliver(brel::ID_S2C_GetRemainingDuration, message);
    EXPECT_EQ(50u, LootDataManager::getInstance()->getPeaceDuration());
    EXPECT_EQ(30, CharactorCountDownData::getInstance()->energy_recover_duration);
    ASSERT_EQ(std::vector<int>{kRemainingDurations}, observer.ids());
    auto* durations = static_cast<engine::CCDictionary*>(observer.posted[0].first);
    ASSERT_NE(nullptr, durations);
    EXPECT_EQ(4u, durations->count());
    const std::pair<const char*, int> expected[] = {{"energy_recover_duration", 30},
                                                    {"physical_recover_duration", 40},
                                                    {"peace_duration", 50},
                                                    {"grant_exploit_duration", 60}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(value, static_cast<engine::CCInteger*>(durations->objectForKey(key))->getValue()) << key;
    LootDataManager::getInstance()->reset();
}

std::string order(uint32_t ret) {
    brel::S2C_ProcessOrder message;
    message.set_ret(ret);
    message.set_serial("s-1");
    message.set_platform(1);
    return message.SerializeAsString();
}

std::string appGift(uint32_t ret) {
    brel::S2C_ProcessAppGift message;
    message.set_ret(ret);
    message.set_appid(3);
    message.set_signature("sig");
    return message.SerializeAsString();
}

std::string nameChange(uint32_t ret) {
    brel::S2C_ChangeName message;
    message.set_ret(ret);
    message.set_item_id(4);
    return message.SerializeAsString();
}

// S2C_SubmitBug and S2C_AddMaxCardSize carry only their result.
std::string resultOnly(uint32_t ret) {
    brel::S2C_SubmitBug message;
    message.set_ret(ret);
    return message.SerializeAsString();
}

TEST_F(RoleReceiversTest, AccountRepliesPostTipOrReportAsTheirRowsSay) {
    struct Case {
        uint32_t command;
        std::string body;
        std::vector<int> posted;
        std::vector<int> errors;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {brel::ID_S2C_ProcessOrder, order(0), {1248}, {}, {}},
        {brel::ID_S2C_ProcessOrder, order(2), {}, {2}, {}},
        {brel::ID_S2C_ProcessAppGift, appGift(0), {}, {}, {}},
        {brel::ID_S2C_ProcessAppGift, appGift(6), {}, {6}, {}},
        {brel::ID_S2C_SubmitBug, resultOnly(0), {}, {}, {"thanks for the report"}},
        // A refused report shows its error, not the thanks.
        {brel::ID_S2C_SubmitBug, resultOnly(7), {}, {7}, {}},
        {brel::ID_S2C_AddMaxCardSize, resultOnly(0), {}, {}, {"bag expanded"}},
        {brel::ID_S2C_AddMaxCardSize, resultOnly(10001), {}, {10001}, {}},
        {brel::ID_S2C_ChangeName, nameChange(0), {1412}, {}, {}},
        {brel::ID_S2C_ChangeName, nameChange(3), {1412}, {3}, {}},
        {brel::ID_S2C_GetExtraServerStatus, "", {1356}, {}, {}},
    };
    for (const Case& c : cases) {
        observer.clear();
        ui.errors.clear();
        ui.tips.clear();
        deliverBody(c.command, c.body);
        EXPECT_EQ(c.posted, observer.ids()) << c.command;
        EXPECT_EQ(c.errors, ui.errors) << c.command;
        EXPECT_EQ(c.tips, ui.tips) << c.command;
    }
    // The double-experience status without fields: closed, no time left.
    auto* open = dynamic_cast<engine::CCBool*>(observer.posted[0].first);
    auto* time = dynamic_cast<engine::CCInteger*>(observer.posted[0].second);
    ASSERT_TRUE(open && time);
    EXPECT_FALSE(open->getValue());
    EXPECT_EQ(0, time->getValue());
}

TEST_F(RoleReceiversTest, TheNameChangeCarriesItsResult) {
    deliverBody(brel::ID_S2C_ChangeName, nameChange(3));
    ASSERT_EQ(1u, observer.posted.size());
    EXPECT_EQ(3, static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
}

TEST_F(RoleReceiversTest, GuideStepsStoreTheirResultAndStartWhatTheStepNeeds) {
    brel::S2C_Guide failed;
    failed.set_ret(9);
    failed.set_guide_info_id(48);
    deliver(brel::ID_S2C_Guide, failed);
    EXPECT_EQ(std::vector<int>{kGuideFailed}, observer.ids());
    EXPECT_EQ(std::vector<int>{9}, ui.errors);
    EXPECT_EQ(-1, guide.result.guide_info_id);

    brel::S2C_Guide done;
    done.set_ret(0);
    done.set_guide_info_id(48);
    done.set_money(20);
    done.mutable_card()->set_id(77);
    done.mutable_card()->set_type(1);
    done.set_weak_guide_group("w1");
    struct Case {
        int step;
        int battles;
        std::vector<int> award;
    };
    const Case cases[] = {{48, 1, {}}, {56, 2, {}}, {18, 2, {1, 77, 0}}, {20, 2, {}}};
    for (const Case& c : cases) {
        observer.clear();
        ui.awardScene.clear();
        guide.current = c.step;
        deliver(brel::ID_S2C_Guide, done);
        EXPECT_EQ(c.battles, guide.guideBattles) << c.step;
        EXPECT_EQ(c.award, ui.awardScene) << c.step;
        EXPECT_EQ(std::vector<int>{kGuideStepConfirmed}, observer.ids());
    }
    EXPECT_EQ(48, guide.result.guide_info_id);
    EXPECT_EQ(20, guide.result.money);
    EXPECT_EQ(77, guide.result.card_id);
    EXPECT_EQ("w1", guide.groups.back());
}

TEST_F(RoleReceiversTest, TheServerTimeSetsTheClockAndSchedulesTheRemindersOnce) {
    brel::S2C_GetTime message;
    message.set_ret(0);
    message.set_time(1700000000);
    deliver(brel::ID_S2C_GetTime, message);
    deliver(brel::ID_S2C_GetTime, message);
    EXPECT_TRUE(ServerTime::isServerTimeSynced());
    EXPECT_NEAR(1700000000.0, double(ServerTime::getInstance()->getCurrentTime()), 5.0);
    EXPECT_EQ(1, platform.schedules);
    message.set_ret(1);
    deliver(brel::ID_S2C_GetTime, message);
    EXPECT_EQ(std::vector<int>{1}, ui.errors);
}

}  // namespace
}  // namespace gamestate_test

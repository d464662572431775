#include "PlunderReceivers.h"

#include "IBattleStarter.h"
#include "PlunderData.h"
#include "PlunderSenders.h"
#include "QorvLanguage.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "testsupport/DemoWorldReplies.h"

namespace gamestate_test {
namespace {

struct RecordingBattles : IBattleStarter {
    std::vector<uint32_t> challenges;  // the win money of each raid handed over
    void playGuide(const brel::S2C_Guide&) override {}
    void playLoot(const brel::S2C_Loot&) override {}
    void playArena(const brel::S2C_Arena&) override {}
    void playExecuteTask(const brel::S2C_ExecuteTask&, bool) override {}
    void playChallenge(const brel::S2C_Challenge& message) override { challenges.push_back(message.win_money()); }
};

class PlunderReceiversTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerPlunderReceivers(dispatcher); }
    void SetUp() override {
        DemoWorldTest::SetUp();
        plunder->reset();
        GameServices::setBattles(&battles);
    }
    void TearDown() override {
        GameServices::setBattles(nullptr);
        plunder->reset();
        DemoWorldTest::TearDown();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const PreviewRoleInfo& role : *plunder->getRoleList()) out.push_back(role.getName());
        return out;
    }
    void search(const std::string& name) {
        PlunderSenders::sendSearchChallengeRole(name.c_str());
        answerRequests();
    }

    PlunderData* plunder = PlunderData::getInstance();
    RecordingBattles battles;
};

TEST_F(PlunderReceiversTest, TheWorldsChallengeListFillsTheTargets) {
    plunder->requestChallengeList();
    EXPECT_EQ(1, answerRequests());
    EXPECT_EQ((std::vector<std::string>{"Hale", "Isolde", "Jory"}), names());
    EXPECT_EQ(1005, plunder->getKnightList()->at(1).getKnightInfoId());
    EXPECT_EQ(1, ui.loadingPageHidden);
    EXPECT_EQ(std::vector<int>{1229}, observer.ids());
    EXPECT_TRUE(ui.errors.empty());
}

// The page is applied whatever its result, and the loading page goes even for a body that does not
// parse; the list the battle pages build locally comes the same way.
TEST_F(PlunderReceiversTest, AChallengePageIsAppliedWhateverItsResult) {
    brel::S2C_GetChallengeRole page;
    page.set_ret(brel::RET_ERROR);
    page.set_begin_index(0);
    page.set_end_index(10);
    out_base::PreviewRole* role = page.add_role();
    role->set_id(10021);
    role->set_name("Kit");
    const std::string body = page.SerializeAsString();
    GameHandler::onGetChallengeRole(body.data(), int(body.size()));
    EXPECT_EQ(std::vector<std::string>{"Kit"}, names());
    EXPECT_TRUE(ui.errors.empty());

    deliverBody(brel::ID_S2C_GetChallengeRole, "\x08");  // truncated
    EXPECT_EQ(std::vector<std::string>{"Kit"}, names());
    EXPECT_EQ(2, ui.loadingPageHidden);
    EXPECT_EQ(std::vector<int>{1229}, observer.ids());
}

TEST_F(PlunderReceiversTest, ASearchFindsOnePlayerOrShowsTheTip) {
    plunder->requestChallengeList();
    answerRequests();
    observer.clear();

    search("Nobody");
    EXPECT_EQ(3u, plunder->getRoleList()->size()) << "a failed search leaves the list";
    EXPECT_EQ(std::vector<std::string>{QorvLanguage::getInstance()->getText(23011)}, ui.tips);
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(2, ui.loadingPageHidden);
    EXPECT_TRUE(observer.ids().empty());

    search("Jory");
    EXPECT_EQ(std::vector<std::string>{"Jory"}, names());
    EXPECT_EQ(1001, plunder->getKnightList()->at(0).getKnightInfoId());
    EXPECT_EQ(2, ui.loadingPageHidden) << "a found player leaves the loading page";
    EXPECT_EQ(std::vector<int>{1232}, observer.ids());
}

TEST_F(PlunderReceiversTest, ARaidIsPlayedAndAnnouncedOnlyOnSuccess) {
    struct Case {
        uint32_t ret;
        std::vector<uint32_t> played;
        std::vector<int> posted;
        std::vector<int> errors;
    };
    const Case cases[] = {
        {0, {800}, {1231}, {}},
        {brel::RET_PHYSICAL_IS_NOT_ENOUGH, {}, {}, {brel::RET_PHYSICAL_IS_NOT_ENOUGH}},
    };
    for (const Case& c : cases) {
        battles.challenges.clear();
        observer.clear();
        ui.errors.clear();
        brel::S2C_Challenge reply;
        reply.set_ret(c.ret);
        reply.set_win_money(800);
        deliver(brel::ID_S2C_Challenge, reply);
        EXPECT_EQ(c.played, battles.challenges) << c.ret;
        EXPECT_EQ(c.posted, observer.ids()) << c.ret;
        EXPECT_EQ(c.errors, ui.errors) << c.ret;
        if (!observer.posted.empty()) {
            auto* ret = dynamic_cast<engine::CCInteger*>(observer.posted[0].first);
            ASSERT_NE(nullptr, ret);
            EXPECT_EQ(0, ret->getValue());
        }
    }
}

}  // namespace
}  // namespace gamestate_test

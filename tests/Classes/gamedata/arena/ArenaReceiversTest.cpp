#include "ArenaReceivers.h"
#include "NotificationIds.h"

#include "ArenaAwardInfo.h"
#include "ArenaDataManager.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "IBattleStarter.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

struct ArenaBattles : IBattleStarter {
    int arenas = 0;
    void playGuide(const brel::S2C_Guide&) override {}
    void playLoot(const brel::S2C_Loot&) override {}
    void playArena(const brel::S2C_Arena&) override { ++arenas; }
    void playExecuteTask(const brel::S2C_ExecuteTask&, bool) override {}
};

class ArenaReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerArenaReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        GameServices::setBattles(&battles);
    }
    void TearDown() override {
        GameServices::setBattles(nullptr);
        arena->resetCooldown();
        GameStateTest::TearDown();
    }
    void tick() { engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f); }
    std::string resultOnly(uint32_t ret) {
        brel::S2C_ResetArenaCooldown message;
        message.set_ret(ret);
        return message.SerializeAsString();
    }

    ArenaBattles battles;
    ArenaDataManager* arena = ArenaDataManager::getInstance();
};

TEST_F(ArenaReceiversTest, TheArenaStateCountsItsCooldownDown) {
    brel::S2C_GetArena message;
    message.mutable_arena()->set_id(3);
    message.mutable_arena()->set_rank(12);
    message.mutable_arena()->set_remaining_cooldown(3);
    deliver(brel::ID_S2C_GetArena, message);
    EXPECT_EQ(std::vector<int>{kArenaChanged}, observer.ids());
    // The post carries the record it changed.
    EXPECT_EQ(observer.posted[0].data, arena->getArenaInfo());
    EXPECT_EQ(12, arena->getArenaInfo()->getRank());
    tick();  // the timer's first update only starts it
    for (int left : {2, 1, 0, 0}) {
        tick();
        EXPECT_EQ(left, arena->getArenaInfo()->getRemainingCooldown());
    }
    deliver(brel::ID_S2C_GetArena, message);
    tick();
    tick();
    arena->resetCooldown();  // a reset while the count runs ends below zero, and stops it
    tick();
    tick();
    EXPECT_EQ(-1, arena->getArenaInfo()->getRemainingCooldown());
}

TEST_F(ArenaReceiversTest, OpponentsAndRankingReplaceTheirLists) {
    EXPECT_EQ(10, arena->getResetCooldownPrice());
    brel::S2C_GetArenaRole opponents;
    opponents.set_ret(0);
    for (uint32_t id : {7u, 8u}) {
        opponents.add_role()->set_id(id);
        opponents.add_knight()->set_id(id * 10);
    }
    opponents.mutable_role(1)->set_name("Wen");
    deliver(brel::ID_S2C_GetArenaRole, opponents);
    ASSERT_EQ(2u, arena->getOpponentList()->size());
    EXPECT_EQ("Wen", arena->getOpponentList()->at(1).getName());
    EXPECT_EQ(80, arena->getOpponentKnightList()->at(1).id);
    opponents.set_ret(5);
    opponents.clear_role();
    deliver(brel::ID_S2C_GetArenaRole, opponents);
    EXPECT_EQ(2u, arena->getOpponentList()->size());  // a refused reply changes nothing
    brel::S2C_GetArenaRole empty;
    empty.set_ret(0);
    deliver(brel::ID_S2C_GetArenaRole, empty);
    EXPECT_TRUE(arena->getOpponentList()->empty() && arena->getOpponentKnightList()->empty());

    brel::S2C_GetRanking ranking;
    ranking.add_role()->set_id(1);
    deliver(brel::ID_S2C_GetRanking, ranking);
    EXPECT_EQ(1u, arena->getRankingList()->size());
    EXPECT_EQ((std::vector<int>{kOpponentsChanged, kOpponentsChanged, kArenaRankingChanged}), observer.ids());
    EXPECT_EQ(std::vector<int>{5}, ui.errors);
}

TEST_F(ArenaReceiversTest, ChallengesAndCooldownResetsUseTheirOwnTexts) {
    brel::S2C_Arena fought;
    fought.set_ret(0);
    deliver(brel::ID_S2C_Arena, fought);
    fought.set_ret(3);
    deliver(brel::ID_S2C_Arena, fought);
    deliverBody(brel::ID_S2C_ResetArenaCooldown, resultOnly(0));
    deliverBody(brel::ID_S2C_ResetArenaCooldown, resultOnly(8));
    brel::S2C_GetResetArenaCooldownPrice price;
    price.set_ret(0);
    price.set_gold(25);
    deliver(brel::ID_S2C_GetResetArenaCooldownPrice, price);
    EXPECT_EQ(1, battles.arenas);
    EXPECT_EQ((std::vector<int>{kArenaFought, kArenaCooldownReset}), observer.ids());
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(2u, ui.tips.size());
    EXPECT_EQ(25, arena->getResetCooldownPrice());
}

TEST_F(ArenaReceiversTest, AwardsPostTheirRecordAndOpenTheSceneForOneCard) {
    struct Case {
        bool card;
        uint32_t cardSize;
        std::vector<int> scene;
    };
    const Case cases[] = {{true, 1, {2, 40, 9}}, {true, 2, {}}, {false, 0, {}}};
    for (const Case& c : cases) {
        observer.clear();
        ui.awardScene.clear();
        brel::S2C_ReceiveArenaAward message;
        message.set_ret(0);
        message.set_money(300);
        message.set_item_id(9);
        if (c.card) {
            message.mutable_card()->set_id(40);
            message.mutable_card()->set_type(2);
            message.set_card_size(c.cardSize);
        }
        deliver(brel::ID_S2C_ReceiveArenaAward, message);
        EXPECT_EQ(c.scene, ui.awardScene);
        ASSERT_EQ(std::vector<int>{kArenaAwardReceived}, observer.ids());
        auto* award = dynamic_cast<ArenaAwardInfo*>(observer.posted[0].first);
        ASSERT_NE(nullptr, award);
        EXPECT_EQ(300, award->getMoney());
        EXPECT_EQ(c.card ? 40 : 0, award->getCardId());
        EXPECT_EQ(c.card ? 2 : 0, award->getCardType());
    }
    EXPECT_EQ(3, ui.loadingPageHidden);
}

TEST_F(ArenaReceiversTest, AwardIdAndDurationArePostedOnlyWhenThere) {
    brel::S2C_GetArenaAward award;
    award.set_ret(0);
    deliver(brel::ID_S2C_GetArenaAward, award);
    award.set_arena_award_info_id(6);
    deliver(brel::ID_S2C_GetArenaAward, award);
    brel::S2C_GetRemainingArenaAwardDuration duration;
    duration.set_ret(4);
    duration.set_duration(50);
    deliver(brel::ID_S2C_GetRemainingArenaAwardDuration, duration);  // silent
    duration.set_ret(0);
    deliver(brel::ID_S2C_GetRemainingArenaAwardDuration, duration);
    ASSERT_EQ((std::vector<int>{kArenaAwardState, kArenaAwardDuration}), observer.ids());
    EXPECT_EQ(6, static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
    EXPECT_EQ(50, static_cast<engine::CCInteger*>(observer.posted[1].first)->getValue());
    EXPECT_TRUE(ui.errors.empty() && ui.tips.empty());
}

}  // namespace
}  // namespace gamestate_test

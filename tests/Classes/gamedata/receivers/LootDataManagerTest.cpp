#include "LootDataManager.h"
#include "NotificationIds.h"

#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "GameDataTest.h"
#include "IBattleStarter.h"
#include "brel.pb.h"

namespace gamestate_test {
namespace {

class LootDataManagerTest : public GameDataTest {
protected:
    void TearDown() override {
        loot->reset();
        GameDataTest::TearDown();
    }
    void tick(float seconds) { engine::CCDirector::sharedDirector()->getScheduler()->update(seconds); }
    brel::S2C_GetLootRole page(uint32_t begin, uint32_t end, int roles) {
        brel::S2C_GetLootRole message;
        message.set_ret(0);
        message.set_item_info_id(7);
        message.set_begin_index(begin);
        message.set_end_index(end);
        for (int i = 0; i < roles; ++i) {
            out_base::PreviewRole* role = message.add_role();
            role->set_id(uint32_t(100 + i));
            role->set_name("r");
            role->set_level(1);
        }
        return message;
    }
    std::vector<uint32_t> requestWindow() {
        connection.requests.clear();
        loot->requestLootRoles();
        brel::C2S_GetLootRole request;
        EXPECT_TRUE(request.ParseFromString(connection.requests.at(0).body));
        return {request.item_info_id(), request.begin_index(), request.end_index()};
    }

    LootDataManager* loot = LootDataManager::getInstance();
};

TEST_F(LootDataManagerTest, FullPagesMoveTheWindowAndAShortOneStartsOver) {
    loot->setLootItemId(7);
    EXPECT_EQ((std::vector<uint32_t>{7, 0, 10}), requestWindow());
    loot->setLootRoles(page(0, 10, 2));
    EXPECT_EQ((std::vector<uint32_t>{7, 10, 20}), requestWindow());
    EXPECT_EQ(2u, loot->getLootRoles().size());
    EXPECT_EQ(2u, loot->getLootKnights().size());  // a holder without hero keeps its place
    EXPECT_EQ(101, loot->getLootRoles()[1].getId());
    loot->setLootRoles(page(20, 25, 1));
    EXPECT_EQ((std::vector<uint32_t>{7, 0, 10}), requestWindow());
    loot->setLootRoles(page(25, 20, 0));  // a window the wrong way round wraps as unsigned: a full page
    EXPECT_EQ((std::vector<uint32_t>{7, 10, 20}), requestWindow());
    EXPECT_EQ((std::vector<int>{kLootRolesChanged, kLootRolesChanged, kLootRolesChanged}), observer.ids());
    for (const Posted& posted : observer.posted) EXPECT_EQ(posted.data, loot);  // each carries the holders
}

TEST_F(LootDataManagerTest, LootChanceFollowsTheLevelDifference) {
    const struct {
        int own, target;
        float chance;
    } cases[] = {{40, 70, 0.7f}, {70, 40, 0.3f}, {50, 50, 0.5f}, {80, 40, 0.2f}, {41, 70, 0.5f}, {60, 50, 0.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.chance, LootDataManager::getLootChance(c.own, c.target));
}

TEST_F(LootDataManagerTest, SynthesesCountDownToZeroAndStop) {
    brel::S2C_GetSynthesis message;
    for (auto [id, left] : {std::pair<uint32_t, uint32_t>{1, 3}, {2, 1}}) {
        out_base::Synthesis* synthesis = message.add_synthesis();
        synthesis->set_id(id);
        synthesis->set_equipment_info_id(id * 10);
        synthesis->set_remaining_duration(left);
    }
    loot->setSyntheses(message);
    tick(0);  // a new timer starts counting at its first update
    const std::pair<int, int> after[] = {{2, 0}, {1, 0}, {0, 0}, {0, 0}};
    for (const auto& [first, second] : after) {
        tick(1.0f);
        EXPECT_EQ(first, loot->getSyntheses()[0].remaining_duration);
        EXPECT_EQ(second, loot->getSyntheses()[1].remaining_duration);
    }
    EXPECT_EQ(2, loot->countFinishedSyntheses());
    EXPECT_EQ(0, loot->getLongestSynthesisDuration());
    const SynthesisRecord none = loot->getSynthesisRecord(99);
    EXPECT_EQ(0u, none.id + none.equipment_info_id + uint32_t(none.remaining_duration));
    loot->removeSynthesis(1);
    EXPECT_EQ(2u, loot->getSyntheses()[0].id);
    loot->removeSynthesis(2);
    EXPECT_EQ(-1, loot->getLongestSynthesisDuration());
}

TEST_F(LootDataManagerTest, PeaceRunsOutAndTheResetEndsIt) {
    loot->setPeaceDuration(2);
    tick(0);
    EXPECT_TRUE(loot->isInPeace());
    tick(1.0f);
    EXPECT_EQ(1u, loot->getPeaceDuration());
    tick(1.5f);
    EXPECT_FALSE(loot->isInPeace());
    loot->setPeaceDuration(30);
    loot->reset();
    tick(1.0f);
    EXPECT_FALSE(loot->isInPeace());
    EXPECT_EQ(0u, loot->getLootItemId());
}

struct LootBattles : IBattleStarter {
    std::vector<uint32_t> loots;
    void playGuide(const brel::S2C_Guide&) override {}
    void playLoot(const brel::S2C_Loot& message) override { loots.push_back(message.item_id()); }
    void playArena(const brel::S2C_Arena&) override {}
    void playExecuteTask(const brel::S2C_ExecuteTask&, bool) override {}
};

TEST_F(LootDataManagerTest, LootRepliesFillTheStoreOrStartTheBattle) {
    LootBattles battles;
    GameServices::setBattles(&battles);
    brel::S2C_GetLootRole refused = page(0, 10, 3);
    refused.set_ret(4);
    deliver(brel::ID_S2C_GetLootRole, refused);
    EXPECT_TRUE(loot->getLootRoles().empty());
    deliver(brel::ID_S2C_GetLootRole, page(0, 10, 3));
    EXPECT_EQ(3u, loot->getLootRoles().size());

    brel::S2C_Loot tired, fought;
    tired.set_ret(brel::RET_PHYSICAL_IS_NOT_ENOUGH);
    deliver(brel::ID_S2C_Loot, tired);
    fought.set_ret(0);
    fought.set_item_id(88);
    deliver(brel::ID_S2C_Loot, fought);
    fought.set_ret(2);
    deliver(brel::ID_S2C_Loot, fought);
    EXPECT_EQ((std::vector<int>{kLootRolesChanged, kPhysicalTooLow}), observer.ids());
    EXPECT_EQ(std::vector<uint32_t>{88}, battles.loots);
    EXPECT_EQ((std::vector<int>{4, 2}), ui.errors);  // not the missing strength
    GameServices::setBattles(nullptr);
}

}  // namespace
}  // namespace gamestate_test

#include "CharactorCountDownData.h"
#include "RoleInfo.h"

#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "CoreTableRecords.h"
#include "testsupport/CountingConnection.h"
#include "IEquippedCards.h"
#include "IRoleBonuses.h"
#include "KnightInfo.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "brel.pb.h"
#include "out_base.pb.h"

namespace {

struct Bonuses : IRoleBonuses {
    int attackDefence = 0, physicalExtra = 0, energyReduction = 0, physicalReduction = 0;
    int getRoleAttackDefenceExtra(int) const override { return attackDefence; }
    int getPhysicalExtra(int) const override { return physicalExtra; }
    int getEnergyRecoveryReduction() const override { return energyReduction; }
    int getPhysicalRecoveryReduction() const override { return physicalReduction; }
};

struct OneKnight : IEquippedCards {
    KnightInfo* knight = nullptr;
    KnightInfo* findEquippedKnightById(int id) const override {
        return knight && static_cast<int>(knight->id) == id ? knight : nullptr;
    }
    EquipmentInfo* findEquippedEquipmentById(int) const override { return nullptr; }
};

class RoleInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(network.connect());
        RoleInfo::setBonuses(&bonuses);
        SlotInfo::setCardSource(&cards);
    }
    void TearDown() override {
        RoleInfo::setBonuses(nullptr);
        SlotInfo::setCardSource(nullptr);
        CharactorCountDownData::setRoleInfo(nullptr);
        SlotInfoList::clear();
    }
    static void step(int ticks) {
        for (int i = 0; i < ticks; ++i) engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f);
    }
    int durationRequests() { return network.connection.sent[brel::ID_C2S_GetRemainingDuration]; }

    ConnectedDispatcher network;
    Bonuses bonuses;
    OneKnight cards;
};

TEST_F(RoleInfoTest, ARoleMessageFillsTheRecord) {
    struct Case {
        bool present;
        uint32_t sent;
        int capacity;
    };
    const Case cases[] = {{false, 0, 300}, {true, 0, 300}, {true, 800, 800}};
    for (const Case& c : cases) {
        out_base::Role message;
        message.set_id(5);
        message.set_name("Hero");
        message.set_level(12);
        message.set_safe_money(100);
        message.set_unsafe_money(23);
        message.set_purchased_gold(7);
        message.set_presented_gold(3);
        message.set_is_picked(true);
        message.set_vip(2);
        message.set_diy_avatar("a.png");
        if (c.present) message.set_max_card_size(c.sent);
        RoleInfo role;
        role.initWithMessage(message);
        EXPECT_EQ(role.max_card_size, c.capacity);
        EXPECT_EQ(role.id, 5u);
        EXPECT_EQ(role.name, "Hero");
        EXPECT_EQ(role.money, 123);
        EXPECT_EQ(role.gold, 10);
        EXPECT_TRUE(role.is_picked);
        EXPECT_EQ(role.vip, 2);
        EXPECT_EQ(role.diy_avatar, "a.png");
        EXPECT_TRUE(role.loaded);
    }
    EXPECT_EQ(durationRequests(), 3);
}

TEST_F(RoleInfoTest, TotalsAddTheLineUpAndBonusesAndTheAvatarComesFromIt) {
    HeroCfg hero;
    hero.id = 1207;
    KnightInfo knight;
    knight.id = 44;
    knight.cfg = &hero;
    cards.knight = &knight;
    out_base::Slot empty;
    empty.set_slot(1);
    SlotInfoList::addSlot(empty);
    out_base::Slot held;
    held.set_slot(2);
    held.set_knight_id(44);
    SlotInfoList::addSlot(held);
    SlotInfo* second = SlotInfoList::getSlotAt(1);
    RoleCfg row;
    row.attack = 10;
    row.defend = 4;
    bonuses.attackDefence = 1;

    RoleInfo role;
    role.role_cfg = &row;
    role.refreshAttributes();
    second->min_attack = 100;
    second->max_attack = 200;
    second->min_defend = 30;
    second->max_defend = 60;
    role.refreshAttributes();
    EXPECT_EQ(role.min_attack, 111);
    EXPECT_EQ(role.max_attack, 211);
    EXPECT_EQ(role.min_defence, 35);
    EXPECT_EQ(role.max_defence, 65);
    EXPECT_EQ(role.default_avatar_id, 1207);

    RoleInfo alone;
    SlotInfoList::clear();
    alone.refreshAttributes();
    EXPECT_EQ(alone.default_avatar_id, 0);
    EXPECT_EQ(alone.min_attack, 1);
}

TEST_F(RoleInfoTest, TimersCountDownOnTheSchedulerAndRefetchEvery100Ticks) {
    CharactorCountDownData* timers = CharactorCountDownData::getInstance();
    brel::S2C_GetRemainingDuration message;
    message.set_peace_duration(3);
    message.set_energy_recover_duration(50);
    message.set_physical_recover_duration(20);
    message.set_grant_exploit_duration(200);
    timers->initWithMessage(message);
    // The scheduler's first frame starts the timer.
    step(1);
    step(5);
    EXPECT_EQ(timers->energy_recover_duration, 45);
    EXPECT_EQ(timers->physical_recover_duration, 15);
    EXPECT_EQ(timers->peace_duration, 0);
    EXPECT_EQ(timers->grant_exploit_duration, 195);
    EXPECT_EQ(durationRequests(), 0);
    step(95);
    EXPECT_EQ(durationRequests(), 1);
    EXPECT_LT(timers->total, 1.0f);
    EXPECT_EQ(timers->energy_recover_duration, 0);
}

TEST_F(RoleInfoTest, FullRecoveryTimesFollowTheRoleAndBonuses) {
    struct Case {
        const char* name;
        int energy, physical, physicalExtra, energyReduction;
        int energyFull, physicalFull;
    };
    // 60 s per energy point (max 10), 120 s per physical point (max 5); partial points 30 s and 40 s after a tick.
    const Case cases[] = {
        {"both full", 10, 5, 0, 0, 0, 0},         {"above the maximum", 12, 7, 0, 0, 0, 0},
        {"one point short", 9, 4, 0, 0, 30, 40},  {"three points short", 7, 2, 0, 0, 150, 280},
        {"half-time energy", 7, 5, 0, 50, 90, 0}, {"VIP physical cap", 10, 5, 10, 0, 0, 1120},
    };
    CharactorCountDownData* timers = CharactorCountDownData::getInstance();
    RoleCfg row;
    row.max_energy = 10;
    row.energy_recover_duration = 60;
    row.max_physical = 5;
    row.physical_recover_duration = 120;
    RoleInfo role;
    role.role_cfg = &row;
    CharactorCountDownData::setRoleInfo(&role);
    for (const Case& c : cases) {
        role.energy = c.energy;
        role.physical = c.physical;
        bonuses.physicalExtra = c.physicalExtra;
        bonuses.energyReduction = c.energyReduction;
        timers->energy_recover_duration = 31;
        timers->physical_recover_duration = 41;
        timers->update(1.0f);
        EXPECT_EQ(timers->energy_full_duration, c.energyFull) << c.name;
        EXPECT_EQ(timers->physical_full_duration, c.physicalFull) << c.name;
    }
}

}  // namespace

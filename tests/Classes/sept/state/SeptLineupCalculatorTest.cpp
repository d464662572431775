#include "SeptLineupCalculator.h"

#include "ConfigDataManager.h"
#include "KnightComboSkillList.h"
#include "LineupSlots.h"
#include "SeptSlotManager.h"
#include "out_base.pb.h"
#include "testsupport/TempTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

const uint32_t kAttack = 1;
const uint32_t kDefence = 2;

TableRow skill(const char* id, const char* target, const char* faction, const char* type1, const char* value1,
               const char* type2 = "0", const char* value2 = "0") {
    return {{"id", id},          {"target_type", target}, {"target_faction", faction}, {"type_1", type1},
            {"value_1", value1}, {"type_2", type2},       {"value_2", value2}};
}

TableRow hero(const char* id, const char* faction, const char* skill1, const char* skill2,
              const char* association = "0") {
    return {{"id", id},
            {"faction", faction},
            {"reincarnate_code", id},
            {"association_info_id_1", association},
            {"star", "1"},
            {"skill_info_id_1", skill1},
            {"skill_info_id_2", skill2},
            {"init_min_attack", "100"},
            {"init_max_attack", "200"},
            {"init_min_defend", "1000"},
            {"init_max_defend", "2000"}};
}

class SeptLineupCalculatorTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ConfigDataManager* config = ConfigDataManager::getInstance();
        loadTempTable({skill("9201", "1", "5", "1", "50"), skill("9202", "1", "2", "2", "125", "1", "250"),
                       skill("9203", "2", "1", "1", "500"), skill("9204", "1", "3", "3", "500", "0", "900"),
                       skill("9205", "1", "6", "1", "500"), skill("9206", "1", "1", "1", "500"),
                       skill("9207", "1", "5", "1", "125")},
                      [config](const std::string& path) { return config->loadSkillCfgs(path); });
        loadTempTable({hero("9101", "1", "9202", "9203"), hero("9102", "2", "9206", "0"), hero("9103", "0", "0", "0"),
                       hero("9104", "1", "0", "0", "9301"), hero("9105", "3", "0", "0", "9302")},
                      [config](const std::string& path) { return config->loadHeroCfgs(path); });
        // Two knight combos of heroes 9104 and 9105: one raises attack by 20%, one defence by 10%.
        loadTempTable({{{"id", "9301"},
                        {"name", "Vow"},
                        {"info_type", "1"},
                        {"info_value_1", "9104"},
                        {"info_value_2", "9105"},
                        {"type_1", "1"},
                        {"value_1", "200"}},
                       {{"id", "9302"},
                        {"name", "Shield"},
                        {"info_type", "1"},
                        {"info_value_1", "9105"},
                        {"info_value_2", "9104"},
                        {"type_1", "2"},
                        {"value_1", "100"}}},
                      [config](const std::string& path) { return config->loadAssociationCfgs(path); });
    }
    void TearDown() override { SeptSlotManager::getInstance()->clear(); }

    static void addKnight(uint32_t id, uint32_t hero, uint32_t skill, uint32_t god, uint32_t type) {
        out_base::Knight knight;
        knight.set_id(id);
        knight.set_level(1);
        knight.set_knight_info_id(hero);
        if (skill) knight.set_skill_info_id(skill);
        if (god) knight.set_god_skill_info_id(god);
        SeptSlotManager::getInstance()->addKnight(knight, type);
    }
    static void addSlot(int number, int knight, uint32_t type) {
        out_base::SeptSlot slot;
        slot.set_role_id(uint32_t(20000 + number));
        slot.mutable_slot()->set_slot(uint32_t(number));
        slot.mutable_slot()->set_knight_id(uint32_t(knight));
        SeptSlotManager::getInstance()->addSlot(slot, type);
    }
    static std::array<float, 8> rates() {
        SeptLineupCalculator* calculator = SeptLineupCalculator::getInstance();
        std::array<float, 8> all{};
        for (int faction = 1; faction <= 4; ++faction) {
            all[size_t(faction - 1)] = calculator->getAttackRate(faction);
            all[size_t(faction + 3)] = calculator->getDefenceRate(faction);
        }
        return all;
    }
};

TEST_F(SeptLineupCalculatorTest, SkillsAddTheirRatesToTheFactionsTheyName) {
    struct Case {
        const char* what;
        int skill;
        std::array<float, 8> expected;  // attack of factions 1-4, then defence of factions 1-4
    };
    const std::vector<Case> cases = {
        {"all factions' attack", 9201, {0.05f, 0.05f, 0.05f, 0.05f, 0, 0, 0, 0}},
        {"one faction, both kinds", 9202, {0, 0.25f, 0, 0, 0, 0.125f, 0, 0}},
        {"not aimed at the line-up", 9203, {}},
        {"a kind that is no rate", 9204, {}},
        {"a faction that does not exist", 9205, {}},
        {"no such skill", 9999, {}},
    };
    for (const Case& c : cases) {
        SeptLineupCalculator::getInstance()->calculate(kAttack);  // empty line-up: all 0
        SeptLineupCalculator::getInstance()->addSkill(c.skill);
        const std::array<float, 8> got = rates();
        for (size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], c.expected[i]) << c.what << " rate " << i;
    }
}

TEST_F(SeptLineupCalculatorTest, AGodSkillReplacesTheHerosOwnSkillsButNotTheCardsSkill) {
    addKnight(1, 9101, 9201, 0, kAttack);      // card skill 9201, hero skills 9202 and 9203
    addKnight(2, 9101, 9201, 9206, kDefence);  // the same, with god skill 9206 in place of 9202/9203
    SeptLineupCalculator* calculator = SeptLineupCalculator::getInstance();
    calculator->calculate(kAttack);
    EXPECT_FLOAT_EQ(calculator->getAttackRate(2), 0.05f + 0.25f);
    EXPECT_FLOAT_EQ(calculator->getDefenceRate(2), 0.125f);
    EXPECT_FLOAT_EQ(calculator->getAttackRate(1), 0.05f);
    calculator->calculate(kDefence);
    EXPECT_EQ(calculator->getLineupType(), 2);
    EXPECT_FLOAT_EQ(calculator->getAttackRate(1), 0.05f + 0.5f);
    EXPECT_FLOAT_EQ(calculator->getAttackRate(2), 0.05f);
    EXPECT_FLOAT_EQ(calculator->getDefenceRate(2), 0.0f);
}

TEST_F(SeptLineupCalculatorTest, EachLineupsSlotsKeepTheBonusOfTheirOwnHeroes) {
    // Attack: faction 1 gets 0.5 + 0.125 attack, faction 2 0.25 + 0.125 attack and 0.125 defence.
    addKnight(1, 9102, 0, 0, kAttack);     // faction 2; its hero skill 9206 raises faction 1
    addKnight(2, 9101, 0, 0, kAttack);     // faction 1; its hero skill 9202 raises faction 2
    addKnight(3, 9103, 9207, 0, kAttack);  // faction 0: no bonus, though its skill raises everyone's
    addKnight(4, 9101, 0, 0, kDefence);
    addSlot(1, 1, kAttack);
    addSlot(2, 2, kAttack);
    addSlot(9, 3, kAttack);
    addSlot(1, 4, kDefence);
    SeptSlotManager* slots = SeptSlotManager::getInstance();
    SeptLineupCalculator::getInstance()->calculate(kAttack);
    SeptLineupCalculator::getInstance()->calculate(kDefence);
    struct Case {
        int number;
        uint32_t type;
        int minAttack, maxAttack, minDefend, maxDefend;
    };
    const std::vector<Case> cases = {
        {1, kAttack, 137, 275, 1125, 2250},
        {2, kAttack, 162, 325, 1000, 2000},
        {9, kAttack, 100, 200, 1000, 2000},
        {1, kDefence, 100, 200, 1000, 2000},  // the defence holds knight 4 alone: faction 2 gains
    };
    for (const Case& c : cases) {
        const SeptSlotInfo* slot = slots->findSlot(c.number, c.type);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->min_attack, c.minAttack) << c.number << "/" << c.type;
        EXPECT_EQ(slot->max_attack, c.maxAttack) << c.number << "/" << c.type;
        EXPECT_EQ(slot->min_defend, c.minDefend) << c.number << "/" << c.type;
        EXPECT_EQ(slot->max_defend, c.maxDefend) << c.number << "/" << c.type;
    }
    EXPECT_EQ(slots->getAttackMinTotal(), 137 + 162 + 100);
    EXPECT_EQ(slots->getDefenceMaxTotal(), 2000);
}

}  // namespace

TEST_F(SeptLineupCalculatorTest, ACombosMembersCountOnlyInTheClanLineupOfItsSlot) {
    addKnight(11, 9104, 0, 0, kAttack);
    addKnight(12, 9105, 0, 0, kAttack);
    addKnight(13, 9104, 0, 0, kDefence);  // the defence holds one member of each combo
    addSlot(1, 11, kAttack);
    addSlot(2, 12, kAttack);
    addSlot(1, 13, kDefence);
    SeptLineupCalculator::getInstance()->calculate(kAttack);
    SeptLineupCalculator::getInstance()->calculate(kDefence);
    struct Case {
        int number;
        uint32_t type;
        int association;
        bool complete;
        std::vector<uint32_t> missing;
        int minAttack, maxAttack, minDefend, maxDefend;
    };
    const std::vector<Case> cases = {
        {1, kAttack, 9301, true, {}, 120, 240, 1000, 2000},
        {2, kAttack, 9302, true, {}, 100, 200, 1100, 2200},
        {1, kDefence, 9301, false, {9105}, 100, 200, 1000, 2000},
    };
    SeptSlotManager* slots = SeptSlotManager::getInstance();
    for (const Case& c : cases) {
        const SeptSlotInfo* slot = slots->findSlot(c.number, c.type);
        ASSERT_NE(slot, nullptr);
        const KnightComboSkill* combo = findComboSkill(slot->comboSkills, c.association);
        ASSERT_NE(combo, nullptr) << c.number << "/" << c.type;
        EXPECT_EQ(combo->complete, c.complete) << c.number << "/" << c.type;
        EXPECT_EQ(combo->missingIds, c.missing) << c.number << "/" << c.type;
        EXPECT_EQ(slot->min_attack, c.minAttack) << c.number << "/" << c.type;
        EXPECT_EQ(slot->max_attack, c.maxAttack) << c.number << "/" << c.type;
        EXPECT_EQ(slot->min_defend, c.minDefend) << c.number << "/" << c.type;
        EXPECT_EQ(slot->max_defend, c.maxDefend) << c.number << "/" << c.type;
    }
    EXPECT_EQ(slots->getAttackMaxTotal(), 240 + 200);
    EXPECT_EQ(slots->getDefenceMaxTotal(), 2000);
    // The card screens find a clan card's slot, and so its combos, in the line-up they are given.
    EXPECT_EQ(findLineupSlotByCard(slots->findKnight(13, kDefence), kDefence), slots->findSlot(1, kDefence));
    EXPECT_EQ(findLineupSlotByCard(slots->findKnight(13, kDefence), kAttack), nullptr);
}

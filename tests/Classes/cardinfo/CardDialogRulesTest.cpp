// The card information texts: the combo and skill rows of a knight row or an owned card, the
// initial ranges with the coefficient, the operate modes by level, the list sizes of the scrolling
// dialog's sections and the timelines of the modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardBlockView.h"
#include "CardInfoDialog.h"
#include "CardInfoOpeners.h"
#include "CardItemInfoNode.h"
#include "CardSkillRows.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "ScrollCardInfoDialog.h"
#include "SkillTexts.h"
#include "out_base.pb.h"
#include "platform/CCFileUtils.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TempTable.h"

namespace {

TableRow knight(int id, const char* name, std::vector<int> associations, int skill1, int skill2, int coefficient = 0) {
    TableRow row = {{"id", std::to_string(id)},
                    {"name", name},
                    {"star", "3"},
                    {"max_level", "50"},
                    {"faction", "1"},
                    {"init_min_attack", "100"},
                    {"init_max_attack", "200"},
                    {"init_min_defend", "45"},
                    {"init_max_defend", "81"},
                    {"coefficient", std::to_string(coefficient)},
                    {"skill_info_id_1", std::to_string(skill1)},
                    {"skill_info_id_2", std::to_string(skill2)}};
    for (size_t i = 0; i < associations.size(); ++i)
        row.push_back({"association_info_id_" + std::to_string(i + 1), std::to_string(associations[i])});
    return row;
}

TableRow association(int id, const char* name) {
    return {{"id", std::to_string(id)}, {"name", name},  {"info_type", "1"}, {"info_value_1", "1"},
            {"info_value_2", "2"},      {"type_1", "1"}, {"value_1", "50"}};
}

TableRow skill(int id, const char* name) {
    return {{"id", std::to_string(id)}, {"name", name},  {"comment", std::string(name) + " strikes"},
            {"target_type", "1"},       {"type_1", "1"}, {"value_1", "10"}};
}

// Knights 1 (two combos, two skills), 2 (five combos), 3 (no combos, coefficient 200) and 4 (a
// combo id without a row); the weapon 11 and the book 14.
class CardTablesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(writeTableFile(m_dir.path() + "/zconfig/words_info.xml",
                                   tableXml({{{"id", "43104"}, {"comment", "#1# joins"}}})));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir.path()});
        ConfigDataManager* tables = ConfigDataManager::getInstance();
        loadTempTable(
            {knight(1, "Arthur", {3001, 3002}, 501, 502), knight(2, "Lancelot", {3001, 3002, 3003, 3004, 3005}, 501, 0),
             knight(3, "Gawain", {}, 501, 0, 200), knight(4, "Kay", {0, 3999}, 0, 0)},
            [&](const std::string& path) { return tables->loadHeroCfgs(path); });
        loadTempTable({{{"id", "11"},
                        {"name", "Blade"},
                        {"type", "1"},
                        {"star", "2"},
                        {"max_level", "20"},
                        {"value_type", "1"},
                        {"value", "20"}},
                       {{"id", "14"},
                        {"name", "Tome"},
                        {"type", "4"},
                        {"star", "2"},
                        {"max_level", "20"},
                        {"value_type", "3"},
                        {"value", "50"}}},
                      [&](const std::string& path) { return tables->loadEquipmentCfgs(path); });
        loadTempTable({association(3001, "Oath"), association(3002, "Edge"), association(3003, "Bond"),
                       association(3004, "Ride"), association(3005, "Twins")},
                      [&](const std::string& path) { return tables->loadAssociationCfgs(path); });
        loadTempTable({skill(501, "Cleave"), skill(502, "Guard")},
                      [&](const std::string& path) { return tables->loadSkillCfgs(path); });
    }

private:
    TempDirectory m_dir;
};

testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new CardTablesEnvironment);

class CardDialogRulesTest : public ::testing::Test {
protected:
    void TearDown() override { DataManager::destroyInstance(); }
    static const HeroCfg* hero(unsigned id) { return ConfigDataManager::getInstance()->getHeroCfg(id); }
    static std::vector<std::string> names(const std::vector<CardSkillRow>& rows) {
        std::vector<std::string> out;
        for (const CardSkillRow& row : rows) out.push_back(row.shown ? row.name : "-");
        return out;
    }
};

TEST_F(CardDialogRulesTest, AKnightRowShowsItsCombosThenItsSkillsAllInactive) {
    struct Case {
        unsigned id;
        std::vector<std::string> rows;
        bool combos;
    };
    const Case cases[] = {
        {1, {"Oath", "Edge", "Cleave", "Guard", "-"}, true},
        {2, {"Oath", "Edge", "Bond", "Ride", "Twins"}, true},
        {3, {"Cleave", "-", "-", "-", "-"}, false},
        // An association id without a row shows nothing, and Kay has no skill to fill it.
        {4, {"-", "-", "-", "-", "-"}, false},
    };
    for (const Case& c : cases) {
        const std::vector<CardSkillRow> rows = CardSkillRows::build(nullptr, hero(c.id), nullptr);
        EXPECT_EQ(names(rows), c.rows) << c.id;
        EXPECT_EQ(CardSkillRows::hasCombos(hero(c.id)), c.combos) << c.id;
        for (const CardSkillRow& row : rows) {
            EXPECT_FALSE(row.active) << c.id << " " << row.name;
            if (row.shown) {
                EXPECT_EQ(row.richText.rfind("<font color=\"#532303\">", 0), 0u) << row.richText;
            }
        }
    }
}

TEST_F(CardDialogRulesTest, AMissingRowChildTakesNeitherAComboNorASkill) {
    CardSkillRows::Present present = CardSkillRows::allPresent();
    present[0] = false;
    present[2] = false;
    // Row 1 is absent: the first combo is not shown; row 3 is absent: the first skill waits for row 4.
    EXPECT_EQ(names(CardSkillRows::build(nullptr, hero(1), nullptr, present)),
              (std::vector<std::string>{"-", "Edge", "-", "Cleave", "Guard"}));
}

TEST_F(CardDialogRulesTest, AnOwnedWeaponShowsOnlyItsOwnSkillAndNoCombos) {
    out_base::Equipment blade;
    blade.set_id(21);
    blade.set_level(1);
    blade.set_equipment_info_id(11);
    DataManager::getInstance()->addEquipment(blade, 0);
    const EquipmentInfo* card = DataManager::getInstance()->findEquipmentById(21);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(names(CardSkillRows::build(card, card->cfg, nullptr)),
              (std::vector<std::string>{"-", "-", "-", "-", "-"}));
    EXPECT_FALSE(CardSkillRows::hasCombos(card->cfg));
}

TEST_F(CardDialogRulesTest, InitialRangesScaleByTheCoefficientAndValuesByTheirType) {
    EXPECT_EQ(CardBlockView::initialAttackText(*hero(1)), "100-200");
    EXPECT_EQ(CardBlockView::initialDefendText(*hero(1)), "45-81");
    // Coefficient 200: x1.2, truncated.
    EXPECT_EQ(CardBlockView::initialAttackText(*hero(3)), "120-240");
    EXPECT_EQ(CardBlockView::initialDefendText(*hero(3)), "54-97");
    EXPECT_EQ(CardBlockView::equipmentValueText(1, 20), "20-20");
    EXPECT_EQ(CardSkillRows::fontText("#A70404", "x"), "<font color=\"#A70404\">x</font>");
}

TEST_F(CardDialogRulesTest, TheOperateModeFollowsKindAndTheTopLevel) {
    struct Case {
        bool knight;
        int info, level, mode;
    };
    const Case cases[] = {
        {true, 1, 49, CardInfoDialog::kHeroChange},      {true, 1, 50, CardInfoDialog::kHeroReincarnate},
        {false, 11, 19, CardInfoDialog::kEquipTakeoff},  {false, 11, 20, CardInfoDialog::kEquipCompound},
        {false, 14, 20, CardInfoDialog::kEquipCompound}, {false, 14, 1, CardInfoDialog::kEquipTakeoff}};
    for (const Case& c : cases) {
        DataManager::destroyInstance();
        const CardInfo* card = nullptr;
        if (c.knight) {
            out_base::Knight message;
            message.set_id(7);
            message.set_level(static_cast<uint32_t>(c.level));
            message.set_knight_info_id(static_cast<uint32_t>(c.info));
            DataManager::getInstance()->addKnight(message, 0);
            card = DataManager::getInstance()->findKnightById(7);
        } else {
            out_base::Equipment message;
            message.set_id(7);
            message.set_level(static_cast<uint32_t>(c.level));
            message.set_equipment_info_id(static_cast<uint32_t>(c.info));
            DataManager::getInstance()->addEquipment(message, 0);
            card = DataManager::getInstance()->findEquipmentById(7);
        }
        EXPECT_EQ(operateModeOfCard(card), c.mode) << c.info << " at " << c.level;
    }
    EXPECT_EQ(operateModeOfCard(nullptr), -1);
}

TEST_F(CardDialogRulesTest, ListSectionsGrowTwentyEightPointsALine) {
    EXPECT_EQ(CardItemInfoNode::listSize(3).height, 140.0f);
    EXPECT_EQ(CardItemInfoNode::listSize(3).width, 558.0f);
    EXPECT_EQ(CardItemInfoNode::lineY(140, 0), 92.0f);
    EXPECT_EQ(CardItemInfoNode::lineY(140, 2), 36.0f);
    EXPECT_EQ(CardItemInfoNode::listSize(0).height, 56.0f);
}

TEST_F(CardDialogRulesTest, EachModeRunsItsTimeline) {
    const std::pair<int, const char*> scroll[] = {
        {0, "normal"}, {1, "hero_change"}, {4, "equip_compound"}, {7, "sept_lineup_change"}, {8, "sept_line_takeoff"},
        {9, "normal"}, {-1, "normal"}};
    for (const auto& [mode, timeline] : scroll) EXPECT_STREQ(ScrollCardInfoDialog::timelineOfMode(mode), timeline);
    const std::pair<int, const char*> plain[] = {
        {2, "hero_reincarnate"}, {5, "bookpiece"}, {6, "skill"}, {7, "normal"}};
    for (const auto& [mode, timeline] : plain) EXPECT_STREQ(CardInfoDialog::timelineOfMode(mode), timeline);
    EXPECT_STREQ(CardInfoDialog::titleOfKind(0), "lan_words_knight_card.png");
    EXPECT_STREQ(CardInfoDialog::titleOfKind(5), "lan_words_title_skill.png");
    EXPECT_STREQ(CardInfoDialog::titleOfKind(6), "lan_words_equipment_card.png");
}

}  // namespace

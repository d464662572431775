// What reincarnating a card asks and gives, over a small cast: the items and copies needed (god
// reincarnation by the god-skill table), the next form, the copies a card route spends, the
// button's refusals and questions, and which cards the chooser lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardInfo.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "GodSkillUpLevelTable.h"
#include "KnightInfo.h"
#include "ReincarnateRules.h"
#include "cocoa/CCArray.h"
#include "out_base.pb.h"
#include "testsupport/TempTable.h"

namespace {

using Rules = ReincarnateRules;

TableRow knight(int id, int star, int maxLevel, int next, int copies, int items, int icon, int skill) {
    return {{"id", std::to_string(id)},
            {"name", "k" + std::to_string(id)},
            {"star", std::to_string(star)},
            {"max_level", std::to_string(maxLevel)},
            {"reincarnate_knight_info_id", std::to_string(next)},
            {"reincarnate_knight_size", std::to_string(copies)},
            {"reincarnate_prop_size", std::to_string(items)},
            {"reincarnate_icon", std::to_string(icon)},
            {"skill_info_id_1", std::to_string(skill)}};
}

TableRow equipment(int id, int star, int next, int copies, int items, int type = 1) {
    return {{"id", std::to_string(id)},
            {"name", "e" + std::to_string(id)},
            {"type", std::to_string(type)},
            {"star", std::to_string(star)},
            {"max_level", "20"},
            {"compound_equipment_info_id", std::to_string(next)},
            {"compound_equipment_size", std::to_string(copies)},
            {"compound_prop_size", std::to_string(items)}};
}

TableRow skill(int id, int type, int level) {
    return {{"id", std::to_string(id)},
            {"name", "s" + std::to_string(id)},
            {"type", std::to_string(type)},
            {"level", std::to_string(level)}};
}

// Knights: 1 four stars (next 9, 3 copies, 2 items), 2 three stars (next 9), 3 of the divine line
// (no next form, skill 502), 4 of the divine line naming a next form, 5 two stars, 6 no skill,
// 9 the next form. Equipment 11 four stars (next 12, 2 copies, 3 items), 13 without a next form,
// 14 a three-star horse.
class ReincarnateRulesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ConfigDataManager* tables = ConfigDataManager::getInstance();
        loadTempTable(
            {knight(1, 4, 50, 9, 3, 2, 0, 501), knight(2, 3, 40, 9, 2, 1, 0, 501), knight(3, 5, 80, 0, 0, 0, 3, 502),
             knight(4, 5, 80, 9, 0, 0, 3, 503), knight(5, 2, 30, 9, 0, 1, 0, 501), knight(6, 5, 80, 0, 0, 0, 3, 0),
             knight(9, 5, 60, 0, 0, 0, 1, 501)},
            [&](const std::string& path) { return tables->loadHeroCfgs(path); });
        loadTempTable({equipment(11, 4, 12, 2, 3), equipment(12, 5, 0, 0, 0), equipment(13, 3, 0, 1, 1),
                       equipment(14, 3, 0, 0, 0, 3)},
                      [&](const std::string& path) { return tables->loadEquipmentCfgs(path); });
        loadTempTable({skill(501, 2, 1), skill(502, 15, 2), skill(503, 1, 1), skill(504, 3, 2)},
                      [&](const std::string& path) { return tables->loadSkillCfgs(path); });
        loadTempTable({{{"id", "1"}, {"type", "1"}, {"level", "1"}, {"need", "2"}},
                       {{"id", "2"}, {"type", "2"}, {"level", "2"}, {"need", "5"}},
                       {{"id", "3"}, {"type", "1"}, {"level", "2"}, {"need", "7"}},
                       {{"id", "4"}, {"type", "0"}, {"level", "0"}, {"need", "1"}}},
                      [](const std::string& path) { return GodSkillUpLevelTable::getInstance()->load(path); });
    }
    void TearDown() override { DataManager::destroyInstance(); }

    static DataManager* store() { return DataManager::getInstance(); }
    static CardInfo* addKnight(uint32_t id, uint32_t info, uint32_t level, bool equipped = false,
                               uint32_t godSkill = 0) {
        out_base::Knight message;
        message.set_id(id);
        message.set_knight_info_id(info);
        message.set_level(level);
        if (godSkill) message.set_god_skill_info_id(godSkill);
        store()->addKnight(message, equipped ? 1 : 0);
        return store()->findKnightById(id);
    }
    static CardInfo* addEquipment(uint32_t id, uint32_t info, uint32_t level, bool equipped = false) {
        out_base::Equipment message;
        message.set_id(id);
        message.set_equipment_info_id(info);
        message.set_level(level);
        store()->addEquipment(message, equipped ? 1 : 0);
        return store()->findEquipmentById(id);
    }
    static void holdItems(uint32_t info, uint32_t count) {
        out_base::Item item;
        item.set_id(900 + info);
        item.set_item_info_id(info);
        item.set_stack_size(count);
        store()->addItem(item);
    }
};

TEST_F(ReincarnateRulesTest, ItemsNeededComeFromTheCardOrInGodModeFromTheGodSkillTable) {
    struct Case {
        uint32_t info, godSkill;
        bool god;
        int need;
    };
    const Case cases[] = {
        {1, 0, false, 2},                    // the configuration's item size
        {3, 0, false, 0},  {3, 0, true, 5},  // configuration skill 502: type 15 looks up as 2, level 2
        {3, 504, true, 7},                   // the knight's own god skill: type 3 looks up as 1, level 2
        {4, 0, true, 2},                     // skill 503: type 1, level 1
        {6, 0, true, 1},                     // no skill at all: the entry for (0, 0)
    };
    uint32_t id = 1;
    for (const Case& c : cases) {
        CardInfo* card = addKnight(id++, c.info, 80, false, c.godSkill);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Rules::propNeed(*card, c.god), c.need) << c.info << " god skill " << c.godSkill;
    }
    EXPECT_EQ(Rules::propNeed(*addEquipment(50, 11, 20), false), 3);
    EXPECT_EQ(Rules::copiesNeeded(*addEquipment(51, 11, 20)), 2);
}

TEST_F(ReincarnateRulesTest, TheNextFormAndTheItemPaidWith) {
    struct Case {
        CardInfo* card;
        bool god;
        int form;
    };
    const Case cases[] = {
        {addKnight(1, 1, 50), false, 9},
        {addKnight(2, 3, 80), true, 3},   // god mode without a next form keeps the card's own
        {addKnight(3, 4, 80), true, 9},   // god mode with one takes it
        {addKnight(4, 4, 80), false, 4},  // the divine line shows itself outside god mode
        {addEquipment(11, 11, 20), false, 12},
        {addEquipment(12, 13, 20), false, 13},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Rules::nextForm(*c.card, c.god), nullptr);
        EXPECT_EQ(Rules::nextForm(*c.card, c.god)->id, c.form) << c.card->info_id << (c.god ? " god" : "");
    }
    EXPECT_EQ(Rules::itemOf(true, 0), 114);
    EXPECT_EQ(Rules::itemOf(false, 0), 109);
    EXPECT_EQ(Rules::itemOf(false, 3), 113);
    EXPECT_TRUE(Rules::allowsGod(addKnight(5, 3, 1)->cfg));
    EXPECT_FALSE(Rules::allowsGod(addKnight(6, 1, 1)->cfg));
    EXPECT_FALSE(Rules::allowsGod(addEquipment(13, 12, 1)->cfg));
}

TEST_F(ReincarnateRulesTest, ACardRouteSpendsTheLowestCopiesOfTheSameKnight) {
    CardInfo* target = addKnight(1, 1, 50);
    addKnight(2, 1, 7);
    addKnight(3, 1, 2);
    addKnight(4, 2, 1);        // another knight
    addKnight(5, 1, 1, true);  // in the line-up
    addKnight(6, 1, 2);
    addKnight(7, 1, 9);
    EXPECT_EQ(Rules::copiesHeld(*target), 4);
    // Three needed: level 2 (3), level 2 (6) in the store's order, then level 7.
    EXPECT_EQ(Rules::copiesToSpend(*target), (std::vector<uint32_t>{3, 6, 2}));

    CardInfo* blade = addEquipment(20, 11, 20);
    addEquipment(21, 11, 5);
    addEquipment(22, 13, 1);
    EXPECT_EQ(Rules::copiesToSpend(*blade), (std::vector<uint32_t>{21}));
}

TEST_F(ReincarnateRulesTest, TheButtonRefusesWithATipOrAsksWithTheCount) {
    CardInfo* fourStars = addKnight(1, 1, 50);
    CardInfo* belowTop = addKnight(2, 1, 49);
    CardInfo* threeStars = addKnight(3, 2, 40);
    CardInfo* divine = addKnight(4, 3, 80);
    CardInfo* blade = addEquipment(10, 11, 20);
    CardInfo* bladeBelowTop = addEquipment(11, 11, 19);
    addKnight(20, 1, 1);  // with the knight below its top, two copies of the four-star knight
    holdItems(109, 1);
    holdItems(113, 3);

    struct Case {
        const char* what;
        const CardInfo* target;
        int pageType;
        bool god;
        Rules::Route route;
        unsigned tip, question;
        int count;
    };
    const Case cases[] = {
        {"no knight", nullptr, 0, false, Rules::kItemRoute, 27001, 0, 0},
        {"no equipment", nullptr, 1, false, Rules::kItemRoute, 27022, 0, 0},
        {"knight below its top", belowTop, 0, false, Rules::kItemRoute, 27015, 0, 0},
        {"equipment below its top", bladeBelowTop, 1, false, Rules::kCardRoute, 27023, 0, 0},
        {"one pill of two", fourStars, 0, false, Rules::kItemRoute, 27006, 0, 0},
        {"two copies of three", fourStars, 0, false, Rules::kCardRoute, 27014, 0, 0},
        {"three stars pay no copies", threeStars, 0, false, Rules::kCardRoute, 27019, 0, 0},
        {"one pill of one", threeStars, 0, false, Rules::kItemRoute, 0, 27013, 1},
        {"no divine pill", divine, 0, true, Rules::kItemRoute, 27039, 0, 0},
        {"three forge stones", blade, 1, false, Rules::kItemRoute, 0, 27028, 3},
        {"one blade copy of two", blade, 1, false, Rules::kCardRoute, 27024, 0, 0},
        {"no route chosen", fourStars, 0, false, Rules::kNoRoute, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Rules::Decision decision = Rules::decide(c.target, c.pageType, c.god, c.route);
        EXPECT_EQ(decision.tip, c.tip) << c.what;
        EXPECT_EQ(decision.question, c.question) << c.what;
        EXPECT_EQ(decision.count, c.count) << c.what;
    }

    // A third copy and a divine pill later, the questions name the counts.
    addKnight(22, 1, 1);
    holdItems(114, 5);
    EXPECT_EQ(Rules::decide(fourStars, 0, false, Rules::kCardRoute).question, 27012u);
    EXPECT_EQ(Rules::decide(fourStars, 0, false, Rules::kCardRoute).count, 3);
    EXPECT_EQ(Rules::decide(divine, 0, true, Rules::kItemRoute).question, 27038u);
    EXPECT_EQ(Rules::decide(divine, 0, true, Rules::kItemRoute).count, 5);
}

TEST_F(ReincarnateRulesTest, TheChooserListsCardsAtTheirTopByMode) {
    struct Case {
        CardInfo* card;
        bool normal, god;
    };
    const Case cases[] = {
        {addKnight(1, 2, 40), true, false},   // three stars at the top
        {addKnight(2, 5, 30), false, false},  // two stars
        {addKnight(3, 1, 49), false, false},  // below the top
        {addKnight(4, 3, 80), true, true},    // the divine line at the top
        {addKnight(5, 3, 79), false, false}, {addEquipment(6, 11, 20), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::isListed(*c.card, false), c.normal) << c.card->id;
        EXPECT_EQ(Rules::isListed(*c.card, true), c.god) << c.card->id;
    }
}

// The chooser keeps the game state's order, where the card lists elsewhere sort by the card order
// key: a stronger card stored later stays later.
TEST_F(ReincarnateRulesTest, TheChooserListsInTheGameStatesOrder) {
    addKnight(10, 1, 50, true);  // four stars, in the line-up
    addKnight(11, 4, 80, true);  // five stars of the divine line, in the line-up
    addKnight(12, 2, 40);        // three stars, in the bag
    addKnight(13, 1, 50);        // four stars, in the bag
    addKnight(14, 5, 30);        // two stars: never listed
    addEquipment(20, 13, 20, true);
    addEquipment(21, 14, 20);
    addEquipment(22, 11, 20);
    addEquipment(23, 11, 19);  // below the top
    const auto ids = [](engine::CCArray* cards) {
        std::vector<uint32_t> listed;
        for (unsigned i = 0; i < cards->count(); ++i)
            listed.push_back(static_cast<CardInfo*>(cards->objectAtIndex(i))->id);
        return listed;
    };
    EXPECT_EQ(ids(Rules::listedCards(kCardTypeKnight, false)), (std::vector<uint32_t>{10, 11, 12, 13}));
    EXPECT_EQ(ids(Rules::listedCards(kCardTypeKnight, true)), (std::vector<uint32_t>{11}));
    EXPECT_EQ(ids(Rules::listedCards(1, false)), (std::vector<uint32_t>{20, 21, 22}));
    // The list holds copies: the store's cards stay its own.
    engine::CCArray* listed = Rules::listedCards(kCardTypeKnight, false);
    EXPECT_NE(listed->objectAtIndex(0), store()->findKnightById(10));
}

TEST_F(ReincarnateRulesTest, CountTexts) {
    EXPECT_EQ(Rules::countText("Held: ", 2, 3), "Held: 2/3");
    EXPECT_EQ(Rules::countText("Held: ", 4, -1), "Held: 4/0");
    EXPECT_EQ(Rules::countText("", 0, 0), "0/0");
}

}  // namespace

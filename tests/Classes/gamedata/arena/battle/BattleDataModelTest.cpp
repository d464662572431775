// The battle being played: what a reply's sides, heroes and drop become, and what a reset keeps.
#include "testsupport/BattleFixture.h"

#include "CoreTableRecords.h"
#include "cocoa/CCString.h"

namespace battle_test {
namespace {

class BattleDataModelTest : public BattleTest {
protected:
    BattleDataModel* model = BattleDataModel::getInstance();
};

TEST_F(BattleDataModelTest, ResetClearsTheOutcomeAndKeepsTheSidesKindTipsAndPreview) {
    setBattle(true, 300, 200, 100, 150, {knight(1001, 80, 60)}, {knight(1006, 50, 40)});
    model->setResultKind(203);
    model->setAwardName("Sword");
    model->setExpText({"10+2", "exp tip"});
    model->setMoneyText({"5", "money tip"});
    model->setTaskFlag(true);
    model->setBossMode(2);
    model->setDamage(9);
    model->setIsDouble(true);
    model->setExtra(engine::CCString::create("3"), "star");
    model->reset();

    EXPECT_EQ(model->getRet(), -1);
    EXPECT_FALSE(model->isWin());
    EXPECT_EQ(model->getAwardName(), "");
    EXPECT_EQ(model->getExpText(), (BattleDataModel::TextPair{"", "exp tip"}));
    EXPECT_EQ(model->getMoneyText(), (BattleDataModel::TextPair{"", "money tip"}));
    EXPECT_EQ(model->getExtra("star"), nullptr);
    EXPECT_EQ(model->getBossMode(), 0);
    EXPECT_EQ(model->getDamage(), 0u);
    EXPECT_FALSE(model->isDouble());
    EXPECT_EQ(model->getResultKind(), 203);
    EXPECT_TRUE(model->getTaskFlag());
    EXPECT_EQ(model->getOwn().attack, 300u);
    EXPECT_EQ(model->getOwnHeroes().size(), 1u);
    EXPECT_EQ(model->getOpponentHeroes().size(), 1u);
}

TEST_F(BattleDataModelTest, HeroesPointAtTheirRowsAndKeepMissingOnesAsNull) {
    setBattle(true, 0, 0, 0, 0, {knight(1001, 80, 60, {2001, 9999}, {9999, 2101}), knight(9999, 5, 6)}, {});
    const std::vector<BattleHeroInfo>& heroes = model->getOwnHeroes();
    ASSERT_EQ(heroes.size(), 2u);
    ASSERT_NE(heroes[0].heroCfg, nullptr);
    EXPECT_EQ(heroes[0].heroCfg->name, "Arthur");
    ASSERT_EQ(heroes[0].skills.size(), 2u);
    ASSERT_NE(heroes[0].skills[0], nullptr);
    EXPECT_EQ(heroes[0].skills[0]->id, 2001);
    EXPECT_EQ(heroes[0].skills[1], nullptr);
    ASSERT_EQ(heroes[0].equipBuffs.size(), 2u);
    EXPECT_EQ(heroes[0].equipBuffs[0], nullptr);
    EXPECT_NE(heroes[0].equipBuffs[1], nullptr);
    EXPECT_EQ(heroes[1].heroCfg, nullptr);
    EXPECT_EQ(heroes[1].attack, 5u);
    EXPECT_EQ(heroes[1].defend, 6u);
    EXPECT_TRUE(model->getOpponentHeroes().empty());
}

TEST_F(BattleDataModelTest, MissingRecordsReadAsEmptySides) {
    const brel::S2C_ExecuteTask empty;
    model->setOwnRole(empty.own());
    model->setOpponentMonster(empty.opponent());
    EXPECT_EQ(model->getOwn().attack, 0u);
    EXPECT_EQ(model->getOwn().name, "");
    EXPECT_TRUE(model->getOwn().isRole);
    EXPECT_EQ(model->getOpponent().defend, 0u);
    EXPECT_FALSE(model->getOpponent().isRole);
}

TEST_F(BattleDataModelTest, ExtrasNeedAKeyAndAValue) {
    model->reset();
    model->setExtra(nullptr, "star");
    model->setExtra(engine::CCString::create("2"), nullptr);
    EXPECT_EQ(model->getExtra("star"), nullptr);
    EXPECT_EQ(model->getExtra(nullptr), nullptr);
    model->setExtra(engine::CCString::create("2"), "star");
    engine::CCString* star = dynamic_cast<engine::CCString*>(model->getExtra("star"));
    ASSERT_NE(star, nullptr);
    EXPECT_STREQ(star->getCString(), "2");
}

TEST_F(BattleDataModelTest, AnAwardThePlayerHoldsNamesItself) {
    out_base::Knight held;
    held.set_id(41);
    held.set_level(1);
    held.set_knight_info_id(1002);
    DataManager::getInstance()->addKnight(held, 0);
    model->reset();
    model->setAwardName("kept");
    model->setAward(99, 0, 0, 0);
    EXPECT_EQ(model->getAwardName(), "kept") << "a card the player does not hold names nothing";
    EXPECT_FALSE(model->hasAward());
    model->setAward(41, 0, 0, 0);
    EXPECT_EQ(model->getAwardName(), "Lancelot");
    EXPECT_TRUE(model->hasAward());
    EXPECT_EQ(model->getAwardInfo().cardId, 41u);
}

}  // namespace
}  // namespace battle_test

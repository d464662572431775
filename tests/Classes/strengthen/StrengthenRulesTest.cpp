// The strengthen page's numbers before the request: estimate, money, the star factor of the cost,
// what a select-all takes and when the selection already covers the top level.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreTableRecords.h"
#include "KnightInfo.h"
#include "StrengthenRules.h"

namespace {

struct CardDeleter {
    void operator()(CardInfo* card) const { card->release(); }
};
using Card = std::unique_ptr<KnightInfo, CardDeleter>;

// Rows the cards point at: a star count, 100 money and 50 experience given as material, and
// levels needing 10 + 5 (L - 1) experience up to level 20.
class StrengthenRulesTest : public ::testing::Test {
protected:
    const HeroCfg* row(int star, int type = kCardTypeKnight, int maxLevel = 20) {
        auto cfg = std::make_unique<HeroCfg>();
        cfg->card_type = type;
        cfg->star = star;
        cfg->max_level = maxLevel;
        cfg->init_exp = 10;
        cfg->exp_growth = 5;
        cfg->sacrifice_exp = 50;
        cfg->sacrifice_cost = 100;
        m_rows.push_back(std::move(cfg));
        return m_rows.back().get();
    }
    Card card(const HeroCfg* cfg, int level = 1, int exp = 0) {
        Card made(new KnightInfo());
        made->cfg = const_cast<HeroCfg*>(cfg);
        made->level = level;
        made->exp = exp;
        return made;
    }
    static std::vector<const CardInfo*> pointers(const std::vector<Card>& cards) {
        std::vector<const CardInfo*> out;
        for (const Card& c : cards) out.push_back(c.get());
        return out;
    }

    std::vector<std::unique_ptr<HeroCfg>> m_rows;
};

TEST_F(StrengthenRulesTest, EstimateAndMoneyTexts) {
    const std::pair<int, const char*> estimates[] = {{101, "60~70"}, {0, "0~0"}, {10, "6~7"}};
    for (const auto& [exp, text] : estimates) EXPECT_EQ(StrengthenRules::estimateText(exp), text) << exp;
    const std::pair<int, const char*> money[] = {
        {9999999, "9999999"}, {10000000, "10000K"}, {12345678, "12345K"}, {0, "0"}};
    for (const auto& [amount, text] : money) EXPECT_EQ(StrengthenRules::moneyText(amount), text) << amount;
}

TEST_F(StrengthenRulesTest, TheTargetsStarsScaleTheCostExceptForBooks) {
    struct Case {
        int star, type, cost;
    };
    const Case cases[] = {{5, kCardTypeKnight, 600},
                          {4, kCardTypeKnight, 340},
                          {3, kCardTypeKnight, 200},
                          {5, StrengthenRules::kBookType, 200},
                          {4, 1, 340},
                          {1, 2, 200}};
    for (const Case& c : cases)
        EXPECT_EQ(StrengthenRules::costWithStarFactor(200, *row(c.star, c.type)), c.cost) << c.star << " " << c.type;
}

TEST_F(StrengthenRulesTest, ExperienceStillNeededAndRoomToTheTop) {
    Card target = card(row(3), 12, 40);
    EXPECT_EQ(StrengthenRules::expStillNeeded(*target), 10 + 5 * 11 - 40);
    // One level below the top (20) with 100 still to go: 500 is taken first, then nothing more.
    Card nearTop = card(row(3), 19, 10 + 5 * 18 - 100);
    EXPECT_EQ(StrengthenRules::expRoomToTop(*nearTop), 100);
    EXPECT_FALSE(StrengthenRules::selectionCoversTop(0, *nearTop));
    EXPECT_TRUE(StrengthenRules::selectionCoversTop(500, *nearTop));
    EXPECT_FALSE(StrengthenRules::selectionCoversTop(166, *nearTop));
    EXPECT_TRUE(StrengthenRules::selectionCoversTop(170, *nearTop));
}

TEST_F(StrengthenRulesTest, HighStarMaterialsAskUnlessTheyAreBooks) {
    const std::pair<const HeroCfg*, bool> cases[] = {
        {row(4, 1), true}, {row(5), true}, {row(3, 1), false}, {row(4, StrengthenRules::kBookType), false}};
    for (const auto& [cfg, asks] : cases) EXPECT_EQ(StrengthenRules::needsConfirmation(*card(cfg)), asks) << cfg->star;
}

TEST_F(StrengthenRulesTest, SelectAllTakesTheLowStarCardsInOrder) {
    std::vector<Card> materials;
    for (int star : {1, 1, 1, 2, 3}) materials.push_back(card(row(star)));
    Card target = card(row(3));
    const auto all = StrengthenRules::selectAll(pointers(materials), *target, 100000);
    ASSERT_EQ(all.taken.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(all.taken[i], materials[i].get());
    EXPECT_EQ(all.exp, 200);
    EXPECT_EQ(all.cost, 400);
    EXPECT_FALSE(all.moneyShort);
}

TEST_F(StrengthenRulesTest, SelectAllStopsAtSixtyFourCardsOrWhenTheMoneyRunsOut) {
    std::vector<Card> many;
    for (int i = 0; i < 70; ++i) many.push_back(card(row(1)));
    Card farFromTop = card(row(3, kCardTypeKnight, 1000));
    EXPECT_EQ(StrengthenRules::selectAll(pointers(many), *farFromTop, 1000000).taken.size(), 64u);

    Card target = card(row(3));
    const auto two = StrengthenRules::selectAll(pointers(many), *target, 250);
    EXPECT_EQ(two.taken.size(), 2u);
    EXPECT_EQ(two.cost, 200);
    EXPECT_TRUE(two.moneyShort);
    const auto none = StrengthenRules::selectAll(pointers(many), *target, 99);
    EXPECT_TRUE(none.taken.empty());
    EXPECT_TRUE(none.moneyShort);
    EXPECT_EQ(none.cost, 0);
    // A 5-star target triples the cost: 300 money pays for one card only.
    Card fiveStars = card(row(5));
    EXPECT_EQ(StrengthenRules::selectAll(pointers(many), *fiveStars, 300).taken.size(), 1u);
}

TEST_F(StrengthenRulesTest, SelectAllStopsOnceSixtyPercentPassesTheRoomToTheTop) {
    std::vector<Card> many;
    for (int i = 0; i < 10; ++i) many.push_back(card(row(1)));
    // 100 to go: 50 a card, 60 % passes 100 after the fourth card (120).
    Card nearTop = card(row(3), 19, 10 + 5 * 18 - 100);
    EXPECT_EQ(StrengthenRules::selectAll(pointers(many), *nearTop, 100000).taken.size(), 4u);
}

}  // namespace

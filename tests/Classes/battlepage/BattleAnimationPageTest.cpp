// The battle page: who attacks, how the sides' values are spread over their heroes, the playback
// exchange by exchange to the outcome, and the ways out.
#include "testsupport/BattleFixture.h"
#include "NotificationIds.h"

#include "BattleAnimationPage.h"
#include "BattleSkillsUnit.h"
#include "BattleUnit.h"
#include "FightingData.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCNumberTTF.h"
#include "tools/CCProgress.h"

#include <functional>
#include <vector>

namespace battle_test {
namespace {

class BattleAnimationPageTest : public BattleTest {
protected:
    BattleAnimationPage* page() {
        BattleAnimationPage* made = BattleAnimationPage::create();
        if (made) scene->addChild(made);
        return made;
    }
    static std::vector<uint32_t> currents(const FightingData* data) {
        std::vector<uint32_t> values;
        for (const FightingData::HeroData& hero : data->heroes) values.push_back(hero.current);
        return values;
    }
    // Ticks until the outcome's way out is shown; false when it does not come.
    bool playToTheEnd(BattleAnimationPage* battle, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (battle->getClickToContinue()->isVisible()) return true;
            tick(1);
        }
        return false;
    }
};

TEST_F(BattleAnimationPageTest, TheOutcomeDecidesWhoAttacksAndTheTotals) {
    struct Case {
        const char* name;
        bool won;
        uint32_t ownAttack, ownDefend, opponentAttack, opponentDefend;
        bool ownAttacks;
        uint32_t ownTotal, opponentTotal;
    };
    const Case cases[] = {
        {"won, the opponent's attack below the own defence", true, 500, 200, 100, 300, false, 200, 100},
        {"won at a tie is shown attacking", true, 500, 200, 200, 300, true, 500, 300},
        {"lost, the own attack below the opponent's defence", false, 100, 50, 400, 200, true, 100, 200},
        {"lost otherwise is shown defending", false, 300, 50, 400, 200, false, 50, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBattle(c.won, c.ownAttack, c.ownDefend, c.opponentAttack, c.opponentDefend, {knight(1001, 20, 10)},
                  {knight(1006, 30, 15)});
        BattleAnimationPage* battle = page();
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->ownAttacks(), c.ownAttacks);
        EXPECT_EQ(battle->getOwnTotal(), c.ownTotal);
        EXPECT_EQ(battle->getOpponentTotal(), c.opponentTotal);
        // The share no hero carries goes to the first hero.
        EXPECT_EQ(battle->getFightingData(true)->heroes[0].current, c.ownTotal);
        EXPECT_EQ(battle->getFightingData(false)->heroes[0].max, c.opponentTotal);
        EXPECT_EQ(battle->getTotalLabel(true)->getNumber(), int(c.ownTotal));
        battle->removeFromParentAndCleanup(true);
    }
}

TEST_F(BattleAnimationPageTest, TheSixthBenchPlaceSumsTheHeroesFromTheSixthOn) {
    std::vector<out_base::BattleKnight> seven;
    for (uint32_t i = 0; i < 7; ++i) seven.push_back(knight(1001 + i, 10 * (i + 1), 5));
    setBattle(true, 280, 0, 0, 100, seven, {knight(1006, 0, 100)});
    BattleAnimationPage* battle = page();
    ASSERT_NE(battle, nullptr);
    BattleUnit* summary = battle->getBenchUnit(true, 5);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getHero(), nullptr);
    EXPECT_EQ(summary->getMaxValue(), 60u + 70u);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_FALSE(battle->getBenchUnit(false, 1)->isVisible()) << "a place beyond the side's heroes is hidden";
}

TEST_F(BattleAnimationPageTest, ExchangesSpendTheValuesUntilOneSideHasNoHeroLeft) {
    // The demo world's first battle task: 297 attack against 250 defence.
    setBattle(true, 297, 237, 260, 250, {knight(1001, 84, 63, {2001}), knight(1002, 79, 59), knight(1003, 74, 55)},
              {knight(1012, 90, 80, {2002}), knight(1008, 70, 70), knight(1006, 60, 60)});
    Posted posted;
    BattleAnimationPage* battle = page();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->ownAttacks());
    EXPECT_EQ(currents(battle->getFightingData(true)), (std::vector<uint32_t>{144, 79, 74}));
    EXPECT_EQ(currents(battle->getFightingData(false)), (std::vector<uint32_t>{120, 70, 60}));
    ASSERT_TRUE(playToTheEnd(battle));
    EXPECT_TRUE(battle->isFinished());
    // 144 beats 120, 24 falls to 70, 79 beats the 46 left, 33 falls to 60, 74 beats the 27 left.
    EXPECT_EQ(currents(battle->getFightingData(true)), (std::vector<uint32_t>{0, 0, 47}));
    EXPECT_EQ(currents(battle->getFightingData(false)), (std::vector<uint32_t>{0, 0, 0}));
    EXPECT_EQ(battle->getFightingData(false)->index, 2u) << "the last hero stays current";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(battle->getBenchUnit(false, i)->getState(), BattleUnit::kDead) << i;
    EXPECT_TRUE(battle->getSkipMenu()->isVisible() == false);
    EXPECT_EQ(posted.count(kLeaveBattleScene), 0) << "the battle waits for a tap";
}

TEST_F(BattleAnimationPageTest, EqualValuesSpendBothHeroes) {
    setBattle(true, 130, 0, 0, 120, {knight(1001, 100, 10), knight(1002, 30, 10)},
              {knight(1006, 0, 100), knight(1008, 0, 20)});
    BattleAnimationPage* battle = page();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->ownAttacks());
    ASSERT_TRUE(playToTheEnd(battle));
    // 100 against 100: both spent; then 30 beats 20.
    EXPECT_EQ(currents(battle->getFightingData(true)), (std::vector<uint32_t>{0, 10}));
    EXPECT_EQ(currents(battle->getFightingData(false)), (std::vector<uint32_t>{0, 0}));
}

TEST_F(BattleAnimationPageTest, ASideWithoutHeroesEndsAtOnce) {
    setBattle(false, 0, 0, 50, 50, {}, {knight(1006, 50, 50)});
    BattleAnimationPage* battle = page();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(playToTheEnd(battle, 120));
    EXPECT_TRUE(battle->isFinished());
    EXPECT_EQ(battle->getActivatedUnit(true)->getHero(), nullptr);
}

TEST_F(BattleAnimationPageTest, TheSkipButtonNeedsLevelTwentyAndATapLeavesOnce) {
    struct Case {
        int level;
        bool skipShown;
        int left;
    };
    const Case cases[] = {{8, false, 0}, {15, true, 0}, {20, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        DataManager::getInstance()->getRoleInfo().level = c.level;
        setBattle(true, 100, 0, 0, 50, {knight(1001, 100, 10)}, {knight(1006, 0, 50)});
        Posted posted;
        BattleAnimationPage* battle = page();
        ASSERT_NE(battle, nullptr);
        tick(30);  // the opening timeline
        EXPECT_EQ(battle->getSkipMenu()->isVisible(), c.skipShown);
        dynamic_cast<engine::CCMenuItem*>(battle->getSkipMenu()->getChildByTag(1))->activate();
        EXPECT_EQ(posted.count(kLeaveBattleScene), c.left);
        battle->removeFromParentAndCleanup(true);
    }
    setBattle(true, 100, 0, 0, 50, {knight(1001, 100, 10)}, {knight(1006, 0, 50)});
    Posted posted;
    BattleAnimationPage* battle = page();
    ASSERT_TRUE(playToTheEnd(battle));
    EXPECT_TRUE(battle->isTouchEnabled());
    battle->ccTouchEnded(nullptr, nullptr);
    battle->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(posted.count(kLeaveBattleScene), 1);
    EXPECT_EQ(posted.count(kOpenAwardScene), 0);
}

// The panels read "Attack 300" and "Hero: Arthur", each word apart from what follows it, and the
// boss's health bar stands clear of the skip button.
TEST_F(BattleAnimationPageTest, ThePanelsWordsStandApartAndTheBossBarClearsTheSkipButton) {
    auto box = [](engine::CCNode* node) {
        const engine::CCSize size = node->getContentSize();
        const engine::CCPoint a = node->convertToWorldSpace(engine::CCPointZero);
        const engine::CCPoint b = node->convertToWorldSpace(engine::CCPoint(size.width, size.height));
        return engine::CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    DataManager::getInstance()->getRoleInfo().level = 30;
    for (int bossMode : {0, 1}) {
        SCOPED_TRACE(bossMode);
        setBattle(true, 300, 0, 0, 50, {knight(1001, 300, 10)}, {knight(1006, 0, 50)});
        BattleDataModel::getInstance()->setBossMode(bossMode);
        BattleAnimationPage* battle = page();
        ASSERT_NE(battle, nullptr);
        tick(30);
        for (bool own : {true, false}) {
            engine::CCNode* panel = battle->getDescription(own);
            if (!panel || !panel->isVisible()) continue;
            for (int word : {1, 3}) {
                const engine::CCRect left = box(panel->getChildByTag(word)),
                                     right = box(panel->getChildByTag(word + 1));
                EXPECT_GE(right.getMinX() - left.getMaxX(), 4.0f) << (own ? "own " : "opponent ") << word;
            }
        }
        CCProgress* bar = nullptr;
        for (unsigned i = 0; i < battle->getChildrenCount() && !bar; ++i)
            bar = dynamic_cast<CCProgress*>(static_cast<engine::CCNode*>(battle->getChildren()->objectAtIndex(i)));
        EXPECT_EQ(bar != nullptr, bossMode != 0);
        if (bar) EXPECT_FALSE(box(bar).intersectsRect(box(battle->getSkipMenu()->getChildByTag(1))));
        battle->removeFromParentAndCleanup(true);
    }
    BattleDataModel::getInstance()->setBossMode(0);
}

// Every unit on the page, the boss's card among them, draws its rarity frame and its marks inside its
// own card, so that a frame drawn for a larger card does not lie over the cards beside it.
TEST_F(BattleAnimationPageTest, EachUnitsFrameStaysInsideItsCardAndNoCardLiesOverTheFightingOnes) {
    std::function<void(engine::CCNode*, std::vector<BattleUnit*>&)> unitsUnder = [&](engine::CCNode* node,
                                                                                     std::vector<BattleUnit*>& out) {
        if (auto* unit = dynamic_cast<BattleUnit*>(node)) out.push_back(unit);
        for (unsigned i = 0; i < node->getChildrenCount(); ++i)
            unitsUnder(static_cast<engine::CCNode*>(node->getChildren()->objectAtIndex(i)), out);
    };
    auto box = [](engine::CCNode* node) {
        const engine::CCSize size = node->getContentSize();
        const engine::CCPoint a = node->convertToWorldSpace(engine::CCPointZero);
        const engine::CCPoint b = node->convertToWorldSpace(engine::CCPoint(size.width, size.height));
        return engine::CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    for (int bossMode : {0, 1}) {
        SCOPED_TRACE(bossMode);
        setBattle(true, 300, 0, 0, 50, {knight(1001, 300, 10), knight(1002, 200, 10)}, {knight(1006, 0, 50)});
        BattleDataModel::getInstance()->setBossMode(bossMode);
        BattleAnimationPage* battle = page();
        ASSERT_NE(battle, nullptr);
        tick(30);
        std::vector<BattleUnit*> units;
        unitsUnder(battle, units);
        int framed = 0;
        for (BattleUnit* unit : units) {
            if (!unit->getHero() || !unit->isVisible()) continue;
            const engine::CCRect card = box(unit);
            for (unsigned i = 0; i < unit->getChildrenCount(); ++i) {
                auto* sprite = dynamic_cast<engine::CCSprite*>(unit->getChildren()->objectAtIndex(i));
                if (!sprite || !sprite->isVisible()) continue;
                const engine::CCRect drawn = box(sprite);
                EXPECT_TRUE(drawn.getMinX() >= card.getMinX() - 1 && drawn.getMaxX() <= card.getMaxX() + 1 &&
                            drawn.getMinY() >= card.getMinY() - 1 && drawn.getMaxY() <= card.getMaxY() + 1)
                    << "a picture of a unit from (" << drawn.getMinX() << "," << drawn.getMinY() << ") to ("
                    << drawn.getMaxX() << "," << drawn.getMaxY() << ") on its card from (" << card.getMinX() << ","
                    << card.getMinY() << ") to (" << card.getMaxX() << "," << card.getMaxY() << ")";
                ++framed;
            }
        }
        EXPECT_GE(framed, 4) << "the pictures of the units with a hero";
        // Between the flights no other card lies over the fighting cards, whose names stand at their
        // feet: the copies that fly stay out of sight until they fly.
        for (bool own : {true, false}) {
            BattleUnit* fighting = battle->getActivatedUnit(own);
            for (BattleUnit* unit : units)
                if (unit != fighting && unit->isVisible())
                    EXPECT_FALSE(box(unit).intersectsRect(box(fighting)))
                        << (own ? "own" : "opponent") << " fighting card under another card";
        }
        battle->removeFromParentAndCleanup(true);
    }
    BattleDataModel::getInstance()->setBossMode(0);
}

}  // namespace
}  // namespace battle_test

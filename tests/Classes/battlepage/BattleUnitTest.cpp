// One hero card of the battle page: what it shows of a hero, a hit and a skill, and its states.
#include "testsupport/BattleFixture.h"

#include "BattleSkillsUnit.h"
#include "BattleSkillsUnitLoader.h"
#include "BattleUnit.h"
#include "BattleUnitLoader.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelAtlas.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCProgress.h"

namespace battle_test {
namespace {

class BattleUnitTest : public BattleTest {
protected:
    BattleUnit* unit() {
        BattleUnit* made = dynamic_cast<BattleUnit*>(
            createNodeFromCCBI("ui_ccb/battle_unit.ccbi", nullptr, nullptr, "BattleUnit", BattleUnitLoader::loader()));
        if (!made) return nullptr;
        made->pickUpAnimationManager();
        scene->addChild(made);
        return made;
    }
    const BattleHeroInfo& hero(size_t index) { return BattleDataModel::getInstance()->getOwnHeroes()[index]; }
    static std::string label(engine::CCLabelAtlas* atlas) { return atlas ? atlas->getString() : "<none>"; }
};

TEST_F(BattleUnitTest, AHeroShowsItsCardAndAHeroWithoutRowOnlyItsValues) {
    setBattle(true, 0, 0, 0, 0, {knight(1003, 120, 90), knight(9999, 70, 40)}, {});
    BattleUnit* card = unit();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->hasAnimationManager());
    CCAsynImageLoader loader;
    struct Case {
        size_t hero;
        bool attack;
        int64_t current, max;
        uint32_t shownCurrent, shownMax;
        bool row;
    };
    const Case cases[] = {
        {0, true, -1, -1, 120, 120, true},    // a full bar of the hero's attack
        {0, false, -1, 0, 90, 90, true},      // no scale: the hero's defence is the scale
        {0, true, 50, 200, 50, 200, true},    // part of a larger scale
        {0, true, 300, 200, 200, 200, true},  // above the scale: full
        {1, true, -1, -1, 70, 70, false},     // no row: no avatar, values all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero * 10 + c.current);
        card->setHero(&hero(c.hero), true, c.attack, &loader, c.current, c.max);
        EXPECT_EQ(card->getCurrentValue(), c.shownCurrent);
        EXPECT_EQ(card->getMaxValue(), c.shownMax);
        // A hero with a row shows its picture once it is loaded; one without none at all.
        if (!c.row) {
            EXPECT_FALSE(card->getAvatar()->isVisible());
        }
        ASSERT_NE(card->getHpBar(), nullptr);
        EXPECT_TRUE(card->getHpBar()->isVisible());
    }
}

TEST_F(BattleUnitTest, AHitShowsNoMoreThanIsLeftAndTheBarFalls) {
    setBattle(true, 0, 0, 0, 0, {knight(1001, 300, 100)}, {});
    BattleUnit* card = unit();
    ASSERT_NE(card, nullptr);
    card->setHero(&hero(0), true, true, nullptr, 120, 300);
    card->beAttacked(500, nullptr, nullptr, nullptr);
    EXPECT_EQ(label(card->getDamageLabel()), "-120");
    EXPECT_EQ(card->getCurrentValue(), 0u);
    EXPECT_TRUE(card->getDamageLabel()->isVisible());
    card->beAttacked(500, nullptr, nullptr, nullptr);
    EXPECT_EQ(label(card->getDamageLabel()), "-500") << "a spent unit shows the whole hit";
    tick(40);
    EXPECT_FALSE(card->getDamageLabel()->isVisible()) << "the number fades after 0.85 s";
}

TEST_F(BattleUnitTest, SkillEffectsComeFromTheHerosRowsByKind) {
    // 2001 acts on the own side (positive), 2002 on the other (negative); 2101 is an attack buff.
    setBattle(true, 0, 0, 0, 0, {knight(1001, 10, 10, {2002, 2001}, {2101}), knight(1002, 10, 10)}, {});
    BattleUnit* card = unit();
    ASSERT_NE(card, nullptr);
    card->setHero(&hero(0), true, true, nullptr, -1, -1);
    struct Case {
        uint32_t type;
        int source;  // the row's id, 0 for none
        char sign;
        uint32_t value;
    };
    const Case cases[] = {{0, 2001, '+', 10}, {1, 2101, '+', 5}, {2, 2002, '-', 15}, {3, 0, ' ', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const BattleSkillEffect effect = card->makeSkillEffect(c.type);
        EXPECT_EQ(effect.source ? effect.source->id : 0, c.source);
        EXPECT_EQ(effect.sign, c.sign);
        EXPECT_EQ(effect.value, c.value);
    }
    card->setHero(&hero(1), true, true, nullptr, -1, -1);
    const BattleSkillEffect none = card->makeSkillEffect(0);
    EXPECT_EQ(none.source, nullptr);
    EXPECT_EQ(none.type, 0u) << "the positive kind is told even without a skill";

    card->playSkill({5, '+', nullptr, 0}, nullptr, nullptr);
    EXPECT_EQ(label(card->getSkillLabel()), "+0%");
    card->playSkill({150, '-', nullptr, 2}, nullptr, nullptr);
    EXPECT_EQ(label(card->getSkillLabel()), "-15%");
}

struct Recorder : engine::CCObject {
    std::vector<std::string> names;
    void done(engine::CCObject* name) { names.push_back(static_cast<engine::CCString*>(name)->getCString()); }
};

TEST_F(BattleUnitTest, StatesOutliveOtherTimelinesAndMoveTheUnitHome) {
    setBattle(true, 0, 0, 0, 0, {knight(1001, 10, 10)}, {});
    BattleUnit* card = unit();
    ASSERT_NE(card, nullptr);
    card->setHero(&hero(0), true, true, nullptr, -1, -1);
    card->setPosition(engine::CCPoint(40, 50));
    card->setInactive();
    EXPECT_EQ(card->getState(), BattleUnit::kInactive);
    EXPECT_EQ(card->getPosition().x, 40) << "no home stored: the unit stays";

    card->setPosition(engine::CCPoint(10, 20));
    card->storeHomePosition();
    card->setPosition(engine::CCPoint(90, 90));
    Recorder recorder;
    card->beAttacked(1, &recorder, callfuncO_selector(Recorder::done), nullptr);
    tick(30);
    EXPECT_EQ(recorder.names, std::vector<std::string>{"be_attacked"});
    EXPECT_EQ(card->getState(), BattleUnit::kInactive);
    EXPECT_EQ(card->getPosition().x, 10) << "the inactive state plays again and brings the unit home";

    EXPECT_TRUE(card->getInactiveMark()->isVisible());
    card->setDead();
    EXPECT_EQ(card->getState(), BattleUnit::kDead);
    EXPECT_FALSE(card->getHpBar()->isVisible());
    // A spent card that falls shows its dead mark alone, not the spent word around it.
    tick(30);
    EXPECT_TRUE(card->getDeadMark()->isVisible());
    EXPECT_FALSE(card->getInactiveMark()->isVisible());
    card->showNormal();
    EXPECT_EQ(card->getState(), BattleUnit::kNormal);
}

TEST_F(BattleUnitTest, TheSkillBannerShowsTheKindsItWasAskedFor) {
    BattleSkillsUnit* banner = dynamic_cast<BattleSkillsUnit*>(createNodeFromCCBI(
        "ui_ccb/battle_skills_unit.ccbi", nullptr, nullptr, "BattleSkillsUnit", BattleSkillsUnitLoader::loader()));
    ASSERT_NE(banner, nullptr);
    banner->pickUpAnimationManager();
    scene->addChild(banner);
    banner->showEffect(0);
    banner->showEffect(2);
    EXPECT_TRUE(banner->getBanner(0)->isVisible()) << "showing one kind leaves the others";
    EXPECT_TRUE(banner->getBanner(2)->isVisible());
    EXPECT_FALSE(banner->getBanner(1)->isVisible());
    banner->showEffect(4);
    for (uint32_t kind = 0; kind < 4; ++kind) EXPECT_FALSE(banner->getBanner(kind)->isVisible()) << kind;
}

}  // namespace
}  // namespace battle_test

#include "HeroPageTestSupport.h"

#include "CoreTableRecords.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SelectedHeroAnimation.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"

#include <cmath>

namespace {

using namespace engine;

const int kZhaoYun = 128;       // five stars, coefficient 0
const int kHuangYueying = 133;  // three stars, coefficient 500

class SelectedHeroAnimationTest : public herotest::HeroPageTest {
protected:
    void TearDown() override {
        setParams(nullptr, nullptr);
        herotest::HeroPageTest::TearDown();
    }
    static void setParams(CCObject* first, CCObject* second) {
        SceneManager::getInstance()->setSceneParams(first, second);
    }
    SelectedHeroAnamation* show(int heroId) {
        setParams(CCInteger::create(heroId), nullptr);
        SelectedHeroAnamation* layer = SelectedHeroAnamation::create();
        if (layer) scene->addChild(layer);
        return layer;
    }
    static CCNode* layout(SelectedHeroAnamation* layer) {
        return layer->getChildrenCount() ? static_cast<CCNode*>(layer->getChildren()->objectAtIndex(0)) : nullptr;
    }
    // The layout's hero picture: the sprite drawn over the rarity background.
    static CCSprite* avatar(SelectedHeroAnamation* layer) {
        CCNode* root = layout(layer);
        CCSprite* last = nullptr;
        for (unsigned i = 0; root && i < root->getChildrenCount(); ++i) {
            CCSprite* sprite = dynamic_cast<CCSprite*>(root->getChildren()->objectAtIndex(i));
            if (sprite && std::abs(sprite->getPosition().y - root->getContentSize().height * 0.52f) < 0.5f)
                last = sprite;
        }
        return last;
    }
    // The layout's node that holds the five stars.
    static CCNode* stars(SelectedHeroAnamation* layer) {
        CCNode* root = layout(layer);
        for (unsigned i = 0; root && i < root->getChildrenCount(); ++i) {
            CCNode* child = static_cast<CCNode*>(root->getChildren()->objectAtIndex(i));
            if (child->getChildByTag(1) && child->getChildByTag(5)) return child;
        }
        return nullptr;
    }
    static int visibleStars(SelectedHeroAnamation* layer) {
        int visible = 0;
        for (int tag = 1; tag <= 5; ++tag) visible += stars(layer)->getChildByTag(tag)->isVisible();
        return visible;
    }
    // The node of the layout that shows the text, depth first.
    static CCLabelTTF* label(CCNode* node, const std::string& text) {
        if (CCLabelTTF* found = dynamic_cast<CCLabelTTF*>(node))
            if (text == found->getString()) return found;
        for (unsigned i = 0; node->getChildren() && i < node->getChildren()->count(); ++i)
            if (CCLabelTTF* found = label(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)), text))
                return found;
        return nullptr;
    }
};

TEST_F(SelectedHeroAnimationTest, ShowsTheHerosStarsNameAndScaledRanges) {
    struct Case {
        int heroId;
        int shownStars;
        const char* attack;
        const char* defence;
    };
    // Zhao Yun: 65-86 and 46-60 as in the table; Huang Yueying: 55-76 and 40-54 times 1.5, cut.
    const Case cases[] = {{kZhaoYun, 5, "65-86", "46-60"}, {kHuangYueying, 3, "82-114", "60-81"}};
    for (const Case& c : cases) {
        SelectedHeroAnamation* layer = show(c.heroId);
        ASSERT_NE(layer, nullptr) << c.heroId;
        const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(c.heroId);
        EXPECT_NE(label(layer, hero->name), nullptr) << c.heroId;
        EXPECT_NE(label(layer, hero->comment), nullptr) << c.heroId;
        EXPECT_NE(label(layer, c.attack), nullptr) << c.heroId;
        EXPECT_NE(label(layer, c.defence), nullptr) << c.heroId;
        EXPECT_FLOAT_EQ(avatar(layer)->getContentSize().width, 280) << "the hero's picture";
        ASSERT_NE(stars(layer), nullptr);
        for (int tag = 1; tag <= 5; ++tag)
            EXPECT_EQ(stars(layer)->getChildByTag(tag)->isVisible(), tag <= c.shownStars) << c.heroId << " " << tag;
        layer->removeFromParentAndCleanup(true);
    }
}

TEST_F(SelectedHeroAnimationTest, RangesScaleByTheCoefficientAndCutFractions) {
    struct Case {
        float coefficient;
        int low, high;
        const char* text;
    };
    const Case cases[] = {
        {0, 40, 61, "40-61"}, {500, 40, 61, "60-91"}, {250, 3, 7, "3-8"}, {-500, 5, 9, "2-4"}, {500, 0, 0, "0-0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectedHeroAnamation::rangeText(c.coefficient, c.low, c.high), c.text) << c.coefficient;
}

TEST_F(SelectedHeroAnimationTest, HeroOfNoStarsHidesAllFive) {
    HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(kHuangYueying);
    const int star = hero->star;
    hero->star = 0;
    SelectedHeroAnamation* layer = show(kHuangYueying);
    hero->star = star;
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(stars(layer), nullptr);
    EXPECT_EQ(visibleStars(layer), 0);
}

TEST_F(SelectedHeroAnimationTest, WithoutAHeroIdOrAKnownHeroTheSceneIsNotBuilt) {
    setParams(nullptr, nullptr);
    EXPECT_EQ(SelectedHeroAnamation::create(), nullptr);
    setParams(CCBool::create(true), nullptr);
    EXPECT_EQ(SelectedHeroAnamation::create(), nullptr);
    setParams(CCInteger::create(99999), nullptr);
    EXPECT_EQ(SelectedHeroAnamation::create(), nullptr);
}

TEST_F(SelectedHeroAnimationTest, OnlyTheFirstTouchAfterTheStarsLeadsHome) {
    SelectedHeroAnamation* layer = show(kZhaoYun);
    ASSERT_NE(layer, nullptr);
    CCLabelTTF* hint = label(layer, "Touch anywhere to go on");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());

    step(0.5f);  // "start" is still playing
    touchAt(CCPoint(320, 480));
    EXPECT_EQ(count(kOpenHomePage), 0);
    EXPECT_FALSE(hint->isVisible());

    step(0.8f);  // "start" then "stars" have ended
    EXPECT_TRUE(hint->isVisible());
    step(0.5f);
    EXPECT_LT(hint->getOpacity(), 200) << "the hint blinks";
    touchAt(CCPoint(100, 100));
    EXPECT_EQ(count(kOpenHomePage), 1);
    touchAt(CCPoint(320, 480));
    EXPECT_EQ(count(kOpenHomePage), 1);
}

}  // namespace

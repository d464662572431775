#include "HeroPageTestSupport.h"
#include "NotificationIds.h"

#include "CCBReader/CCBReader.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "LoadingPage.h"
#include "QorvLanguage.h"
#include "SelectHeroPage.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/SettledRounds.h"

namespace {

using namespace engine;
using engine::extension::CCBReader;

class SelectHeroPageTest : public herotest::HeroPageTest {
protected:
    void SetUp() override {
        herotest::HeroPageTest::SetUp();
        // The small star frames are the common sheet's, which the start-up's waiting page loads.
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_common.plist");
        CCBReader::setMemberBindingObserver(&members);
        page = SelectHeroPage::create();
        ASSERT_NE(page, nullptr);
        scene->addChild(page);
    }
    void TearDown() override {
        CCBReader::setMemberBindingObserver(nullptr);
        herotest::HeroPageTest::TearDown();
    }
    CCMenuItem* avatar(int index) const {
        CCNode* root = static_cast<CCNode*>(page->getChildren()->objectAtIndex(0));
        return dynamic_cast<CCMenuItem*>(root->getChildByTag(100)->getChildByTag(index));
    }
    CCMenuItem* dice() { return dynamic_cast<CCMenuItem*>(members.bound["m_pItemDice"]); }
    std::string text(int id) const { return QorvLanguage::getInstance()->getText(id); }
    void confirmWith(const std::string& name) {
        page->getNameBox()->setText(name.c_str());
        page->onClickConfirmSelectBtn(nullptr);
    }

    herotest::BoundMembers members;
    SelectHeroPage* page = nullptr;
};

TEST_F(SelectHeroPageTest, NamesUpToSixCharactersWithoutForbiddenWordsMayBeSent) {
    struct Case {
        const char* name;
        int refusal;
    };
    const Case cases[] = {
        {"", 43101},
        {"Zhaoyu", 0},
        {"Zhaoyun", 43102},
        {"\xe8\xaf\xb8\xe8\x91\x9b\xe4\xba\xae\xe4\xba\xae\xe4\xba\xae\xe4\xba\xae", 0},  // six CJK characters
        {"\xe8\xaf\xb8\xe8\x91\x9b\xe4\xba\xae\xe4\xba\xae\xe4\xba\xae\xe4\xba\xae\xe4\xba\xae", 43102},
        {"cheat", 43078},
        {"Li", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectHeroPage::nameRefusal(c.name), c.refusal) << c.name;
}

TEST_F(SelectHeroPageTest, RefusedNamesAreToldAsTipsAndNothingWaits) {
    ASSERT_NE(page->getNameBox(), nullptr);
    EXPECT_STRNE(page->getNameBox()->getText(), "") << "a random name is offered";
    for (const char* name : {"", "Zhaoyun", "cheat"}) confirmWith(name);
    EXPECT_EQ(ui.tips, (std::vector<std::string>{text(43101), text(43102), text(43078)}));
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
}

TEST_F(SelectHeroPageTest, AvatarsShowTheHeroIconsOverTheirRarityBackgrounds) {
    for (int i = 0; i < SelectHeroPage::kHeroCount; ++i) {
        CCSprite* holder = dynamic_cast<CCSprite*>(avatar(i)->getChildByTag(1001));
        ASSERT_NE(holder, nullptr) << i;
        EXPECT_EQ(holder->getZOrder(), -1);
        EXPECT_FALSE(holder->isVisible()) << "hidden until its icon is in";
        CCSprite* background = dynamic_cast<CCSprite*>(holder->getChildByTag(1000));
        ASSERT_NE(background, nullptr) << i;
        EXPECT_FLOAT_EQ(background->getContentSize().width, 96) << "the small frame of the hero's stars";
    }
    CCSprite* first = static_cast<CCSprite*>(avatar(0)->getChildByTag(1001));
    // The icons load on their thread: each frame once it has settled.
    testsupport::settledRoundsUntil([&] { return first->isVisible(); }, [&] { step(1.0f / 30); }, 300);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FLOAT_EQ(first->getContentSize().width, 96) << "the icon fills its rarity rim";
}

TEST_F(SelectHeroPageTest, PressingTheSelectedAvatarChangesNothing) {
    ASSERT_NE(avatar(0), nullptr);
    EXPECT_EQ(page->getHeadLight()->getParent(), avatar(0));
    CCNode* shown = page->getShownFrame();
    const CCPoint at = shown->getPosition();
    page->onClickAvatarCell(avatar(0));
    EXPECT_EQ(page->getSelectedIndex(), 0);
    EXPECT_EQ(page->getHeadLight()->getParent(), avatar(0));
    EXPECT_EQ(page->getShownFrame(), shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->getPosition().x, at.x);
}

TEST_F(SelectHeroPageTest, HeroesSlideInFromTheirSideAndAQuickSecondPressStopsTheFirstSlide) {
    CCNode* women = page->getShownFrame();
    page->onClickAvatarCell(avatar(4));
    CCNode* men = page->getShownFrame();
    ASSERT_NE(men, women);
    EXPECT_EQ(page->getSelectedIndex(), 4);
    EXPECT_EQ(page->getHeadLight()->getParent(), avatar(4));
    EXPECT_FALSE(women->isVisible());
    EXPECT_TRUE(men->isVisible());
    EXPECT_FLOAT_EQ(men->getPositionX(), -320);
    step(0.3f);
    EXPECT_FLOAT_EQ(men->getPositionX(), 320);

    // A woman after a man: the men's frame goes at once, the women's comes in from the right.
    page->onClickAvatarCell(avatar(1));
    EXPECT_FALSE(men->isVisible());
    EXPECT_TRUE(women->isVisible());
    EXPECT_FLOAT_EQ(women->getPositionX(), 960);
    step(0.1f);
    EXPECT_GT(women->getPositionX(), 320);
    EXPECT_LT(women->getPositionX(), 960);
    page->onClickAvatarCell(avatar(2));  // the first slide is stopped, a new one starts from the right
    EXPECT_FLOAT_EQ(women->getPositionX(), 960);
    step(0.1f);  // the new slide is on its way; the first one would have arrived by now
    EXPECT_GT(women->getPositionX(), 640);
    EXPECT_LT(women->getPositionX(), 960);
    step(0.2f);
    EXPECT_FLOAT_EQ(women->getPositionX(), 320);
    EXPECT_FLOAT_EQ(women->getPositionY(), 480);
}

TEST_F(SelectHeroPageTest, DiceCannotBePressedWhileItSpinsThenOffersAName) {
    CCMenuItem* item = dice();
    ASSERT_NE(item, nullptr);
    page->getNameBox()->setText("");
    page->onClickDiceItem(item);
    EXPECT_FALSE(item->isEnabled());
    step(0.3f);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_STREQ(page->getNameBox()->getText(), "");
    step(0.4f);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(SelectHeroPage::nameRefusal(page->getNameBox()->getText()), 0) << page->getNameBox()->getText();
}

TEST_F(SelectHeroPageTest, AcceptedRoleOpensTheAnimationWithTheHeroAndARefusalStays) {
    page->onClickAvatarCell(avatar(3));
    NotificationManager::getInstance()->postNotification(kRoleCreated, nullptr, CCInteger::create(5));
    NotificationManager::getInstance()->postNotification(kRoleCreated);
    EXPECT_EQ(ui.tips, (std::vector<std::string>{text(910206), text(910206)}));
    EXPECT_EQ(count(kShowSelectedHero), 0);

    NotificationManager::getInstance()->postNotification(kRoleCreated, nullptr, CCInteger::create(0));
    // The images load on their thread: each frame once it has settled.
    testsupport::settledRoundsUntil([&] { return count(kShowSelectedHero) != 0; }, [&] { step(1.0f / 30); }, 300);
    const logintest::Posted* shown = recorder.find(kShowSelectedHero);
    ASSERT_NE(shown, nullptr);
    CCInteger* hero = dynamic_cast<CCInteger*>(shown->first);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getValue(), SelectHeroPage::heroId(3));
    EXPECT_EQ(hero->getValue(), 128);
}

}  // namespace

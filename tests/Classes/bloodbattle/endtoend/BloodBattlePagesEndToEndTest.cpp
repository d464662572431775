// The blood-battle pages reached as a player reaches them: from the home page's famous-general
// button against the demo world. The first mode's fresh run goes straight to its first stage's
// monsters and fights one; the second mode, open from level 60, shows its record and ranking and
// buys a buff at its buff stage before the monsters.
#include <gtest/gtest.h>

#include "BloodBattleBufferPage.h"
#include "BloodBattleMonster.h"
#include "BloodBattlePage.h"
#include "BloodBattleRankPage.h"
#include "HomePage.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "UseItemDialog.h"
#include "UIKit/UIAlertView.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/InfoBarText.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "cocoa/CCArray.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCTableViewExt.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using engine::CCNode;
using testsupport::UIDriver;

CCNode* findBelow(CCNode* root, const std::function<bool(CCNode*)>& match) {
    if (!root) return nullptr;
    if (match(root)) return root;
    if (!root->getChildren()) return nullptr;
    for (unsigned i = 0; i < root->getChildren()->count(); ++i)
        if (CCNode* found = findBelow(static_cast<CCNode*>(root->getChildren()->objectAtIndex(i)), match)) return found;
    return nullptr;
}

class BloodBattlePagesEndToEndTest : public ::testing::Test {
protected:
    // The glyph labels under the node, depth first.
    static void collectValues(CCNode* node, std::vector<CCLabelAtlasExt*>& values) {
        if (!node) return;
        if (auto* value = dynamic_cast<CCLabelAtlasExt*>(node)) values.push_back(value);
        engine::CCArray* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            collectValues(static_cast<CCNode*>(children->objectAtIndex(i)), values);
    }
    void SetUp() override { ASSERT_TRUE(world.start()) << world.error(); }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    // The demo player at this level, from the home page's famous-general button to the main page.
    void enterBloodBattle(int level) {
        {
            std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
            world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(uint32_t(level));
        }
        ASSERT_TRUE(testsupport::startAtHomePage(driver, world.clientOptions(home.file("home")))) << driver.lastError();
        engine::CCSpriteFrame* icon =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("homepage_btn_famousgeneral.png");
        CCNode* button = nullptr;
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                button = findBelow(page<HomePage>(), [&](CCNode* node) {
                    auto* item = dynamic_cast<engine::CCMenuItemImage*>(node);
                    auto* image = item ? dynamic_cast<engine::CCSprite*>(item->getNormalImage()) : nullptr;
                    return image && icon && image->isFrameDisplayed(icon);
                });
                return button != nullptr;
            },
            "the famous-general button"));
        ASSERT_TRUE(driver.tap(button)) << driver.lastError();
        ASSERT_TRUE(awaitScene("bloodbattle_mainpage")) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return page<BloodBattlePage>() != nullptr; }, "the main page"));
    }

    template <typename Page>
    Page* page() {
        engine::CCScene* running = driver.runningScene();
        return running ? dynamic_cast<Page*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }
    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    bool awaitScene(const std::string& name) {
        return driver.stepUntil([&] { return scene() == name; }, "the scene " + name, 1200);
    }
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
    bool awaitLabel(const char* member, const std::string& text) {
        return driver.stepUntil([&] { return label(member) == text; },
                                std::string(member) + " = " + text + " (it shows \"" + label(member) + "\")");
    }
    bool awaitText(const std::string& text) {
        return driver.stepUntil([&] { return driver.findByText(text) != nullptr; }, "the text \"" + text + "\"");
    }
    template <class Request>
    std::vector<Request> received(uint32_t command) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        std::vector<Request> requests;
        for (const devserver::Frame& frame : world.server().game().received()) {
            if (frame.command != command) continue;
            requests.emplace_back();
            requests.back().ParseFromString(frame.body);
        }
        return requests;
    }
    size_t count(uint32_t command) { return received<brel::C2S_EnterDeadBattleUI>(command).size(); }
    bool awaitRequest(uint32_t command, size_t times = 1) {
        return driver.stepUntil([&] { return count(command) >= times; }, "request " + std::to_string(command));
    }
    bool press(const char* member) {
        CCNode* node = nullptr;
        if (!driver.stepUntil([&] { return (node = driver.findByMember(member)) != nullptr && node->isVisible(); },
                              member))
            return false;
        return driver.tap(node) && driver.step(2);
    }
    bool shoot(const std::string& name) {
        const std::string shot = home.file("shots/" + name + ".png");
        return driver.saveFrame(shot) && std::filesystem::exists(shot);
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(BloodBattlePagesEndToEndTest, TheFirstModeStartsAFreshRunAtItsFirstStage) {
    ASSERT_NO_FATAL_FAILURE(enterBloodBattle(30));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_EnterDeadBattleUIEx)) << driver.lastError();
    ASSERT_TRUE(awaitLabel("m_pLabelHistoryMaxStar", "12")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelHistoryMaxLevel"), "30");
    EXPECT_EQ(label("m_pLabelTodayRestNum"), "2");
    EXPECT_EQ(label("m_pLabelRank"), "0");
    EXPECT_EQ(label("m_pLabelDesc"), "The first trial: climb the stages, gather stars, buy buffs.");
    EXPECT_FALSE(driver.findByMember("m_pRankBtn")->isVisible());
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(shoot("bloodbattle_mainpage")) << driver.lastError();

    // The second mode waits for level 60; the current tab sends nothing.
    ASSERT_TRUE(press("m_pTabBtn2")) << driver.lastError();
    EXPECT_TRUE(awaitText("60 to open the second trial")) << driver.lastError();
    ASSERT_TRUE(press("m_pTabBtn1")) << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    EXPECT_EQ(count(brel::ID_C2S_EnterDeadBattleUI), 0u);
    EXPECT_EQ(count(brel::ID_C2S_EnterDeadBattleUIEx), 1u);
    EXPECT_EQ(page<BloodBattlePage>()->getMode(), 1);

    // The rules.
    ASSERT_TRUE(press("m_pHelpBtn")) << driver.lastError();
    ASSERT_TRUE(awaitText("Blood battle rules")) << driver.lastError();
    ASSERT_TRUE(shoot("bloodbattle_rule_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Blood battle rules") == nullptr; }, "rules closed"));

    // Stage 1 offers no buffs: straight to the primary table's monsters, slot 1 showing the third.
    ASSERT_TRUE(press("m_pStartBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("bloodbattle_monsterpage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page<BloodBattleMonster>() != nullptr; }, "the monster page"));
    ASSERT_TRUE(awaitLabel("m_pLabelMonsterName1", "Raider")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelMonsterName2"), "Archer");
    EXPECT_EQ(label("m_pLabelMonsterName3"), "Scout");
    EXPECT_EQ(label("m_pLabelStarNum"), "0/0");
    EXPECT_EQ(label("m_pLabelAttackBuffer"), "0.0%");
    EXPECT_EQ(label("m_pLabelAwardDesc"), "Stage 1: 3 to win before the buffs");
    EXPECT_FALSE(driver.findByMember("m_pSpriteAttackSign1")->isVisible()) << "a stage of type 1 shows no signs";
    EXPECT_FALSE(driver.findByMember("m_pRankBtn")->isVisible());
    EXPECT_EQ(label("m_pLabelDesc"), "Choose a foe of the first trial.");
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(shoot("bloodbattle_monsterpage")) << driver.lastError();
    for (const testsupport::LayoutFinding& finding : testsupport::LayoutCheck(driver).checkRunningScene("monsters"))
        ADD_FAILURE() << finding.line();

    // The button tagged 1, under slot 3, fights the stage's first monster.
    const std::string moneyBefore = testsupport::infoBarText(driver, "money");
    ASSERT_FALSE(moneyBefore.empty());
    ASSERT_TRUE(press("m_pBattleBtn3")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_SetDeadBattleMonsterEx)) << driver.lastError();
    const auto fought = received<brel::C2S_SetDeadBattleMonsterEx>(brel::ID_C2S_SetDeadBattleMonsterEx).front();
    EXPECT_EQ(fought.id(), 511u);
    EXPECT_EQ(fought.level(), 1u);
    ASSERT_TRUE(awaitScene("battlescene")) << driver.lastError();
    ASSERT_TRUE(driver.step(60));
    ASSERT_TRUE(shoot("bloodbattle_battle")) << driver.lastError();

    // Won, the fight's star pays 20 of money: back on the monsters, the bar shows it.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            if (scene() == "battlescene") driver.tapAt(engine::CCPoint(320, 480));
            return scene() == "bloodbattle_monsterpage";
        },
        "the monsters again", 6000))
        << driver.lastError();
    const std::string moneyAfter = std::to_string(std::stoul(moneyBefore) + 20);
    EXPECT_TRUE(driver.stepUntil([&] { return testsupport::infoBarText(driver, "money") == moneyAfter; },
                                 "the fight's money in the bar"))
        << testsupport::infoBarText(driver, "money") << " after " << moneyBefore;
}

TEST_F(BloodBattlePagesEndToEndTest, TheSecondModeShowsItsRankingAndBuysABuffAtItsBuffStage) {
    ASSERT_NO_FATAL_FAILURE(enterBloodBattle(60));
    ASSERT_TRUE(awaitLabel("m_pLabelHistoryMaxStar", "12")) << driver.lastError();
    ASSERT_TRUE(press("m_pTabBtn2")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_EnterDeadBattleUI)) << driver.lastError();
    ASSERT_TRUE(awaitLabel("m_pLabelHistoryMaxStar", "24")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelTodayRestNum"), "1");
    EXPECT_EQ(label("m_pLabelRank"), "9");
    EXPECT_EQ(label("m_pLabelDesc"), "The second trial: harder stages for the seasoned.");
    EXPECT_TRUE(driver.findByMember("m_pRankBtn")->isVisible());
    const std::string bestStars = label("m_pLabelHistoryMaxStar"), bestStage = label("m_pLabelHistoryMaxLevel");

    ASSERT_TRUE(press("m_pRankBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_DeadBattleSort)) << driver.lastError();
    ASSERT_TRUE(awaitText("Brennan  (LV 18)")) << driver.lastError();
    // The player's own row shows its role as it plays, at level 60, with the best stars and stage
    // the main page shows.
    for (const char* text : {"Aldric  (LV 60)", "40", "14"}) EXPECT_TRUE(driver.findByText(text)) << text;
    CCNode* own = driver.findByText("Aldric  (LV 60)");
    ASSERT_NE(nullptr, own);
    EXPECT_EQ(bestStars, UIDriver::labelText(driver.findByMemberUnder(own->getParent(), "m_pLabelStarNum")));
    EXPECT_EQ(bestStage, UIDriver::labelText(driver.findByMemberUnder(own->getParent(), "m_pLabelLevel")));
    // The first row's avatar: its hero's picture over the card frame of the hero's star.
    EXPECT_TRUE(driver.stepUntil(
        [&] {
            CCNode* picture = driver.findByMember("m_pSpriteHead")->getChildByTag(100);
            return picture && picture->isVisible() && picture->getChildByTag(200);
        },
        "the ranked player's avatar"));
    ASSERT_TRUE(shoot("bloodbattle_top")) << driver.lastError();
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Brennan  (LV 18)") == nullptr; }, "ranking closed"));

    // Stage 4 offers three buffs: the buff page, with the second mode's prices.
    ASSERT_TRUE(press("m_pStartBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("bloodbattle_bufferpage")) << driver.lastError();
    BloodBattleBufferPage* buffs = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (buffs = page<BloodBattleBufferPage>()) != nullptr; }, "buff page"));
    EXPECT_EQ(buffs->getMode(), 2);
    EXPECT_EQ(label("m_pLabelStarNum"), "9/9");
    EXPECT_EQ(label("m_pLabelAttackBuffer"), "1.0%");
    EXPECT_EQ(label("m_pLabelDefenseBuffer"), "0.5%");
    EXPECT_EQ(label("m_pLabelAwardDesc"), "Stage 4: 3 to win before the buffs");
    EXPECT_EQ(label("m_pLabelCostStar1"), "4 stars");
    EXPECT_EQ(label("m_pLabelCostStar2"), "6 stars");
    EXPECT_EQ(label("m_pLabelCostStar3"), "10 stars");
    EXPECT_TRUE(buffs->getBuyButton(0)->isEnabled());
    EXPECT_FALSE(buffs->getBuyButton(2)->isEnabled()) << "10 stars are more than the 9 held";
    EXPECT_TRUE(driver.findByMember("m_pRankBtn")->isVisible());
    ASSERT_TRUE(driver.step(20));
    ASSERT_TRUE(shoot("bloodbattle_bufferpage")) << driver.lastError();
    // Each offer's percentage reads on its panel: glyphs as tall as the panel's words, in their light
    // colour, not the battle's small dark ones.
    std::vector<CCLabelAtlasExt*> values;
    collectValues(driver.runningScene(), values);
    ASSERT_EQ(values.size(), 3u);
    for (CCLabelAtlasExt* value : values) {
        const std::string text = value->getString();
        EXPECT_EQ(text.back(), '%') << text;
        EXPECT_GE(driver.pixelRectOnWindow(value).size.height, 40.f) << text;
        EXPECT_GT(driver.presentedPixelsOver(value, 0xa0d0ff), 200) << text;
    }
    for (const testsupport::LayoutFinding& finding : testsupport::LayoutCheck(driver).checkRunningScene("buffs"))
        ADD_FAILURE() << finding.line();

    ASSERT_TRUE(press("m_pAttackBuffBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_SetDeadBattleBuffId)) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_SetDeadBattleBuffId>(brel::ID_C2S_SetDeadBattleBuffId).front().id(), 1u);
    EXPECT_TRUE(awaitText("Attack +7.0%")) << driver.lastError();

    // A second later the stage's monsters, with the bought bonus and the stars left.
    ASSERT_TRUE(awaitScene("bloodbattle_monsterpage")) << driver.lastError();
    ASSERT_TRUE(awaitLabel("m_pLabelMonsterName1", "The Dragon")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelMonsterName2"), "Forest Wolf");
    EXPECT_EQ(label("m_pLabelMonsterName3"), "Bridge Troll");
    EXPECT_EQ(label("m_pLabelStarNum"), "5/9");
    EXPECT_EQ(label("m_pLabelAttackBuffer"), "7.0%");
    EXPECT_TRUE(driver.findByMember("m_pSpriteAttackSign1")->isVisible());
    EXPECT_EQ(label("m_pLabelDesc"), "Choose a foe of the second trial.");

    ASSERT_TRUE(press("m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("bloodbattle_mainpage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page<BloodBattlePage>() != nullptr; }, "the main page"));
    EXPECT_EQ(page<BloodBattlePage>()->getMode(), 2);
    EXPECT_TRUE(awaitRequest(brel::ID_C2S_EnterDeadBattleUI, 2)) << driver.lastError();
}

TEST_F(BloodBattlePagesEndToEndTest, WithoutAttemptsLeftTheBraveBannerIsOfferedAndUsed) {
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_DeadBattleInfoEx>().set_count(0);
        out_base::Item* banner = world.world().state<brel::S2C_GetItem>().add_item();
        banner->set_id(72);
        banner->set_stack_size(1);
        banner->set_item_info_id(3014);
    }
    ASSERT_NO_FATAL_FAILURE(enterBloodBattle(30));
    ASSERT_TRUE(awaitLabel("m_pLabelTodayRestNum", "0")) << driver.lastError();
    ASSERT_TRUE(press("m_pStartBtn")) << driver.lastError();
    UseItemDialog* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return (dialog = dynamic_cast<UseItemDialog*>(findBelow(
                        driver.runningScene(), [](CCNode* node) { return dynamic_cast<UseItemDialog*>(node); })));
        },
        "the use-item dialog"));
    EXPECT_EQ(dialog->getItemInfoId(), 3014);
    EXPECT_EQ(UIDriver::labelText(dialog->getRestLabel()), "Brave banners left today: 3/3");
    ASSERT_TRUE(shoot("bloodbattle_use_item")) << driver.lastError();
    ASSERT_TRUE(driver.tap(dialog->getUseButton())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] { return !received<brel::C2S_UseDeadBattleBraveToken>(brel::ID_C2S_UseDeadBattleBraveToken).empty(); },
        "the token request"));
    EXPECT_EQ(received<brel::C2S_UseDeadBattleBraveToken>(brel::ID_C2S_UseDeadBattleBraveToken).front().item_id(), 72u);
    EXPECT_TRUE(awaitText("You used Brave Banner")) << driver.lastError();
    EXPECT_TRUE(awaitLabel("m_pLabelTodayRestNum", "1")) << driver.lastError();
    EXPECT_EQ(scene(), "bloodbattle_mainpage");
}

}  // namespace

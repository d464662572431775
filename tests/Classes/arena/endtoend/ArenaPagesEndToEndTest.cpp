// The arena pages reached as a player reaches them: from the home page's arena button against the
// demo world. The arena page lists the opponents, collects the waiting award and shows the award
// tiers, resets the cool-down for gold (its information bar shows the gold paid), refuses the own
// row and fights an opponent ranked above; its arrow leads to the ranking and back.
#include <gtest/gtest.h>

#include "UIKit/UIWindowInput.h"

#include "ArenaDataManager.h"
#include "ArenaMain.h"
#include "ArenaRankPage.h"
#include "ArenaRoleItem.h"
#include "DataManager.h"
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
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExt.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using engine::CCNode;
using testsupport::UIDriver;

const int kArenaLevel = 30;

// Depth first, the first node below the root that matches.
CCNode* findBelow(CCNode* root, const std::function<bool(CCNode*)>& match) {
    if (!root) return nullptr;
    if (match(root)) return root;
    if (!root->getChildren()) return nullptr;
    for (unsigned i = 0; i < root->getChildren()->count(); ++i)
        if (CCNode* found = findBelow(static_cast<CCNode*>(root->getChildren()->objectAtIndex(i)), match)) return found;
    return nullptr;
}

class ArenaPagesEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.start()) << world.error(); }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    // The demo player at the arena's level, the arena state changed as the test needs it.
    void enterArena(const std::function<void(devserver::World&)>& change = nullptr) {
        {
            std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
            world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(kArenaLevel);
            if (change) change(world.world());
        }
        ASSERT_TRUE(testsupport::startAtHomePage(driver, world.clientOptions(home.file("home")))) << driver.lastError();
        HomePage* homePage = page<HomePage>();
        ASSERT_NE(homePage, nullptr);
        CCNode* arenaButton = homePage->getRootNode()
                                  ->getChildByTag(HomePage::kFunctionMenuTag)
                                  ->getChildByTag(HomePage::kArenaButtonTag);
        ASSERT_TRUE(driver.tap(arenaButton)) << driver.lastError();
        ASSERT_TRUE(awaitScene("arenapage")) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return page<ArenaMain>() && rows() == 4; }, "the four opponents"))
            << driver.lastError();
        ASSERT_TRUE(driver.step(30));  // the rows' slide-in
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
    unsigned rows() {
        ArenaMain* arena = page<ArenaMain>();
        return arena && arena->getTableView() ? arena->getTableView()->m_uRowCount : 0;
    }
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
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
    size_t count(uint32_t command) { return received<brel::C2S_Arena>(command).size(); }
    bool awaitRequest(uint32_t command, size_t times = 1) {
        return driver.stepUntil([&] { return count(command) >= times; }, "request " + std::to_string(command));
    }
    bool press(const char* member) {
        CCNode* node = nullptr;
        if (!driver.stepUntil([&] { return (node = driver.findByMember(member)) != nullptr; }, member)) return false;
        return driver.tap(node) && driver.step(2);
    }
    // The row of the opponent with this name, the list scrolled to it (down, then up) as a player scrolls.
    ArenaRoleItem* row(const std::string& name) {
        ArenaMain* arena = page<ArenaMain>();
        const auto shown = [&]() -> ArenaRoleItem* {
            for (unsigned i = 0; arena && i < rows(); ++i) {
                auto* item = dynamic_cast<ArenaRoleItem*>(arena->getTableView()->cellAtIndex(i));
                if (item && findBelow(item, [&](CCNode* node) { return UIDriver::labelText(node) == name; }))
                    return item;
            }
            return nullptr;
        };
        ArenaRoleItem* found = shown();
        for (float stroke : {120.0f, -120.0f})
            if (!found && arena)
                driver.scrollUntilShown(arena->getTableView(), engine::CCPoint(0, stroke),
                                        [&]() -> CCNode* { return found = shown(); });
        return found;
    }
    bool challenge(const std::string& name) {
        ArenaRoleItem* item = row(name);
        auto* button =
            item ? dynamic_cast<CCNode*>(item->getCCBOwner()->getMemberVariable("m_pChallengeBtn")) : nullptr;
        return button && driver.tap(button);
    }
    bool shoot(const std::string& name) {
        const std::string shot = home.file("shots/" + name + ".png");
        return driver.saveFrame(shot) && std::filesystem::exists(shot);
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(ArenaPagesEndToEndTest, TheArenaPageShowsTheOpponentsAndCollectsTheWaitingAward) {
    ASSERT_NO_FATAL_FAILURE(enterArena());
    for (uint32_t command : {brel::ID_C2S_GetArenaRole, brel::ID_C2S_GetRemainingArenaAwardDuration,
                             brel::ID_C2S_GetResetArenaCooldownPrice, brel::ID_C2S_GetArenaAward})
        EXPECT_TRUE(awaitRequest(command)) << driver.lastError();
    EXPECT_EQ(label("m_pLabelCurrentRank"), "57");
    EXPECT_EQ(label("m_pLabelChallengeAmount"), "10");
    EXPECT_EQ(label("m_pLabelTitle"), "Warrior's chest");
    EXPECT_FALSE(driver.findByMember("m_pSpriteCoolDown")->isVisible());
    ASSERT_TRUE(row("Brennan"));
    EXPECT_TRUE(findBelow(row("Brennan"), [](CCNode* node) { return UIDriver::labelText(node) == "Rank 12"; }));
    EXPECT_TRUE(findBelow(row("Brennan"), [](CCNode* node) { return UIDriver::labelText(node) == "300"; }));
    ASSERT_TRUE(row("Aldric"));
    EXPECT_FALSE(findBelow(row("Aldric"), [](CCNode* node) { return UIDriver::labelText(node) == "Exp"; })
                     ->getParent()
                     ->isVisible())
        << "the player's own row hides the winnings";
    // The award of the rank's tier waits: its sign shows instead of the count-down.
    ASSERT_TRUE(
        driver.stepUntil([&] { return driver.findByMember("m_pSpriteReceiveSign")->isVisible(); }, "the award's sign"));
    EXPECT_FALSE(driver.findByMember("m_pLabelRewardTime")->isVisible());
    EXPECT_TRUE(page<ArenaMain>()->isAwardReceivable());
    ASSERT_TRUE(shoot("arenapage")) << driver.lastError();

    const int money = DataManager::getInstance()->getRoleInfo().money;
    ASSERT_TRUE(press("m_pReceiveAwardBtn")) << driver.lastError();
    EXPECT_TRUE(awaitRequest(brel::ID_C2S_ReceiveArenaAward));
    ASSERT_TRUE(awaitText("Money: 1500")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelKnight"), "Item: Gold Block*1");
    ASSERT_TRUE(driver.step(20));
    ASSERT_TRUE(shoot("arena_award_dialog")) << driver.lastError();
    EXPECT_FALSE(page<ArenaMain>()->isAwardReceivable());
    EXPECT_FALSE(driver.findByMember("m_pSpriteReceiveSign")->isVisible());
    EXPECT_TRUE(driver.findByMember("m_pLabelRewardTime")->isVisible());
    // Escape presses its OK, as a person dismisses the award at a desk.
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Money: 1500") == nullptr; }, "the dialog closed"));
    EXPECT_TRUE(driver.stepUntil([&] { return DataManager::getInstance()->getRoleInfo().money == money + 1500; },
                                 "the award's money"));

    // Now the box tells what the tier's award is.
    ASSERT_TRUE(press("m_pReceiveAwardBtn")) << driver.lastError();
    ASSERT_TRUE(awaitText("Warrior's chest")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelDesc"), "Ranks <font color=\"#ffd040\">51-200</font>: 1500 money.");
    EXPECT_EQ(count(brel::ID_C2S_ReceiveArenaAward), 1u);
    ASSERT_TRUE(shoot("arena_award_tip")) << driver.lastError();
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pLabelDesc") == nullptr; }, "the tip closed"))
        << "the close button takes the tip away";

    // The award tiers, in id order.
    ASSERT_TRUE(press("m_pMoreRewardBtn")) << driver.lastError();
    CCTableViewExt* tiers = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (tiers = dynamic_cast<CCTableViewExt*>(driver.findByMember("scrollview"))) != nullptr; },
        "the award tiers"));
    EXPECT_EQ(tiers->m_uRowCount, 4u);
    ASSERT_TRUE(driver.step(30));
    auto* first = tiers->cellAtIndex(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(findBelow(first, [](CCNode* node) {
        return UIDriver::labelText(node) == "Ranks <font color=\"#ffd040\">1-10</font>: 5000 money and a rare item.";
    }));
    ASSERT_TRUE(shoot("arena_award_rules")) << driver.lastError();
}

TEST_F(ArenaPagesEndToEndTest, TheCoolDownIsResetForGoldAndChallengesFollowTheRanks) {
    ASSERT_NO_FATAL_FAILURE(enterArena(
        [](devserver::World& w) { w.state<brel::S2C_GetArena>().mutable_arena()->set_remaining_cooldown(120); }));
    ASSERT_TRUE(driver.findByMember("m_pSpriteCoolDown")->isVisible());
    const std::string left = label("m_pCoolDownTime");
    EXPECT_TRUE(left == "00:02:00" || left.rfind("00:01:5", 0) == 0) << left;

    // A challenge while cooling down is the server's to refuse.
    ASSERT_TRUE(challenge("Dunstan")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_Arena)) << driver.lastError();
    EXPECT_TRUE(awaitText("The challenge was refused")) << driver.lastError();

    const int gold = DataManager::getInstance()->getRoleInfo().gold;
    ASSERT_TRUE(press("m_pCoolDownBtn")) << driver.lastError();
    ASSERT_TRUE(awaitText("Reset the cool-down for 20 gold?")) << driver.lastError();
    ASSERT_TRUE(shoot("arena_cooldown_confirm")) << driver.lastError();
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ResetArenaCooldown)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return !driver.findByMember("m_pSpriteCoolDown")->isVisible(); },
                                 "the cool-down ended"));
    EXPECT_TRUE(
        driver.stepUntil([&] { return DataManager::getInstance()->getRoleInfo().gold == gold - 20; }, "the gold paid"));
    EXPECT_TRUE(
        driver.stepUntil([&] { return label("gold") == std::to_string(gold - 20); }, "the gold paid on the bar"))
        << label("gold");

    // The own row is ranked alike: sent and refused. Dunstan, ranked above, is fought.
    ASSERT_TRUE(challenge("Aldric")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_Arena, 2)) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_Arena>(brel::ID_C2S_Arena).back().role_id(), 10001u);
    ASSERT_TRUE(challenge("Dunstan")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_Arena, 3)) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_Arena>(brel::ID_C2S_Arena).back().role_id(), 10005u);
    ASSERT_TRUE(awaitScene("battlescene")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([] { return ArenaDataManager::getInstance()->getArenaInfo()->getRank() == 50; },
                                 "the won rank"));
    EXPECT_EQ(ArenaDataManager::getInstance()->getArenaInfo()->getRemainingCount(), 9);
    ASSERT_TRUE(driver.step(60));
    ASSERT_TRUE(shoot("arena_battle")) << driver.lastError();
}

// A won challenge against the best ranked of the offered players does not leave the player with
// nobody to fight: back from the battle, the page offers the players ranked above his new rank, each
// with its reward, and their Fight buttons challenge them.
TEST_F(ArenaPagesEndToEndTest, AfterAWinThePlayersRankedAboveAreOffered) {
    ASSERT_NO_FATAL_FAILURE(enterArena());
    ASSERT_TRUE(challenge("Brennan")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_Arena)) << driver.lastError();
    ASSERT_TRUE(awaitScene("battlescene")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            if (scene() == "battlescene") driver.tapAt(engine::CCPoint(320, 480));
            return scene() == "arenapage";
        },
        "the arena page again", 6000))
        << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return page<ArenaMain>() && label("m_pLabelCurrentRank") == "12"; }, "the won rank 12"))
        << label("m_pLabelCurrentRank");
    // The victory's dialog over the page closes as the player closes it.
    ASSERT_TRUE(awaitText("You climbed the arena ladder.")) << driver.lastError();
    CCNode* close = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (close = driver.findByText("Close")) != nullptr; }, "the Close button"));
    ASSERT_TRUE(driver.tap(close)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Victory") == nullptr; }, "the dialog closed"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return rows() == 4 && row("Fenwick"); }, "the new opponents"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(30));  // the rows' slide-in
    struct Offered {
        const char* name;
        const char* rank;
        const char* money;
    };
    for (const Offered& offered : {Offered{"Fenwick", "Rank 3", "320"}, Offered{"Godwin", "Rank 2", "400"},
                                   Offered{"Edmund", "Rank 1", "500"}, Offered{"Aldric", "Rank 12", nullptr}}) {
        ArenaRoleItem* item = row(offered.name);
        ASSERT_NE(item, nullptr) << offered.name;
        EXPECT_TRUE(findBelow(item, [&](CCNode* node) { return UIDriver::labelText(node) == offered.rank; }))
            << offered.name;
        if (offered.money)
            EXPECT_TRUE(findBelow(item, [&](CCNode* node) { return UIDriver::labelText(node) == offered.money; }))
                << offered.name;
    }
    for (const char* gone : {"Brennan", "Cedric", "Dunstan"}) EXPECT_EQ(driver.findByText(gone), nullptr) << gone;
    ASSERT_TRUE(shoot("arena_after_win")) << driver.lastError();

    // The player's challenges left are the world's to use: Fenwick is fought, not refused.
    ASSERT_TRUE(press("m_pCoolDownBtn")) << driver.lastError();
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ResetArenaCooldown)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return !driver.findByMember("m_pSpriteCoolDown")->isVisible(); },
                                 "the cool-down ended"));
    ASSERT_TRUE(challenge("Fenwick")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_Arena, 2)) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_Arena>(brel::ID_C2S_Arena).back().role_id(), 10007u);
    EXPECT_TRUE(awaitScene("battlescene")) << driver.lastError();
    EXPECT_EQ(ArenaDataManager::getInstance()->getArenaInfo()->getRemainingCount(), 8);
}

TEST_F(ArenaPagesEndToEndTest, TheArrowLeadsToTheRankingAndBack) {
    ASSERT_NO_FATAL_FAILURE(enterArena());
    ASSERT_TRUE(press("m_pMenuItemArrow")) << driver.lastError();
    ASSERT_TRUE(awaitScene("arean_rank_page")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetRanking)) << driver.lastError();
    ArenaRankPage* ranking = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (ranking = page<ArenaRankPage>()) && ranking->getTableView()->m_uRowCount == 3; }, "the ranking"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(20));
    for (const char* text : {"Edmund", "LV 30", "Rank 1", "300-420", "Godwin", "Fenwick", "?"})
        EXPECT_TRUE(driver.findByText(text)) << text;
    EXPECT_TRUE(driver.stepUntil(
        [&] {
            CCNode* picture = driver.findByMember("m_pAvatarHead")->getChildByTag(100);
            return picture && picture->isVisible() && picture->getChildByTag(200);
        },
        "the ranked player's avatar"));
    ASSERT_TRUE(shoot("arean_rank_page")) << driver.lastError();

    ASSERT_TRUE(press("m_pArrow")) << driver.lastError();
    EXPECT_TRUE(awaitScene("arenapage")) << driver.lastError();
}

TEST_F(ArenaPagesEndToEndTest, WithoutChallengesLeftTheTicketIsOfferedAndUsed) {
    ASSERT_NO_FATAL_FAILURE(enterArena([](devserver::World& w) {
        w.state<brel::S2C_GetArena>().mutable_arena()->set_remaining_count(0);
        out_base::Item* ticket = w.state<brel::S2C_GetItem>().add_item();
        ticket->set_id(71);
        ticket->set_stack_size(1);
        ticket->set_item_info_id(3009);
    }));
    ASSERT_TRUE(challenge("Dunstan")) << driver.lastError();
    UseItemDialog* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return (dialog = dynamic_cast<UseItemDialog*>(findBelow(
                        driver.runningScene(), [](CCNode* node) { return dynamic_cast<UseItemDialog*>(node); })));
        },
        "the use-item dialog"));
    EXPECT_EQ(dialog->getItemInfoId(), 3009);
    EXPECT_EQ(UIDriver::labelText(dialog->getAmountLabel()), "1");
    EXPECT_EQ(count(brel::ID_C2S_Arena), 0u);
    ASSERT_TRUE(shoot("arena_use_item")) << driver.lastError();
    ASSERT_TRUE(driver.tap(dialog->getUseButton())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_UseItem)) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_UseItem>(brel::ID_C2S_UseItem).front().item_id(), 71u);
    EXPECT_TRUE(awaitText("You used Challenge Ticket")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([] { return DataManager::getInstance()->getItemCountByInfoId(3009) == 0; },
                                 "the ticket spent"));
    EXPECT_EQ(count(brel::ID_C2S_Arena), 0u);
}

}  // namespace

// The world boss reached as a player reaches it: from the home page's activity button to the
// hub's world boss page. Between battles it announces the boss and the last battle, refuses the
// battle, shows the last ranking, the rules and the award and leads to the soul shop; while a
// battle runs it leads to the battle page, which shows the boss and the cool-down, refuses a paid
// attack without the gold and plays a paid one.
#include "NotificationManager.h"
#include "DataManager.h"
#include "testsupport/ActivityLists.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/SceneCrawlerView.h"

#include "ActivityMainPage.h"
#include "ActivityWorldBoss.h"
#include "ComPurchaseDialog.h"
#include "ConfirmDialog.h"
#include "FriendLineupDialog.h"
#include "LoadingPage.h"
#include "ScrollTextArea.h"
#include "WorldBossBattlePage.h"
#include "WorldBossDamageRankDialog.h"
#include "WorldBossManager.h"
#include "brel.pb.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExt.h"

#include <mutex>

namespace {

using testsupport::UIDriver;

class WorldBossEndToEndTest : public testsupport::HomePageTest {
protected:
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(40);
    }
    void SetUp() override {
        NotificationManager::getInstance()->addObserver(&lists);
        HomePageTest::SetUp();
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&lists);
        WorldBossManager::getInstance()->clear();
        HomePageTest::TearDown();
    }
    // The battle on for a minute with the attack cooling down for half a minute.
    void startBattle(uint32_t presentedGold) {
        auto& battle = world.world().state<brel::S2C_GetWorldBossBattleInfo>();
        battle.set_battle_flag(1);
        battle.set_remain_time(1740);
        battle.set_battle_cd(30);
        battle.set_is_award(0);
        auto* line = battle.add_sort_info();
        line->set_id(10003);
        line->set_name("Brennan");
        line->set_level(18);
        line->set_rank(1);
        line->set_damage(7000);
        line->mutable_pk()->set_id(7);
        line->mutable_pk()->set_knight_info_id(1004);
        auto* hit = battle.add_msg();
        hit->set_type(3);
        for (const char* info : {"Brennan", "Frost Wyrm", "7000"}) hit->add_info(info);
        auto& role = *world.world().state<brel::S2C_GetRole>().mutable_role();
        role.set_presented_gold(presentedGold);
        role.set_purchased_gold(0);
    }
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
    bool press(const char* member) {
        engine::CCNode* node = nullptr;
        if (!awaitIdle() ||
            !driver.stepUntil([&] { return (node = driver.findByMember(member)) && node->isVisible(); }, member))
            return false;
        return driver.tap(node) && driver.step(2);
    }
    bool awaitIdle() {
        return driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page", 1200);
    }
    // Every activity list asked for is in: none comes later to rebuild the hub under the test.
    bool awaitActivityLists() {
        return testsupport::awaitEveryActivityList(driver, lists,
                                                   [&] { return receivedCount(brel::ID_C2S_EnterActivitiesUI); });
    }
    // The hub's battle tab with the world boss selected and its page drawn.
    ActivityWorldBossPage* openWorldBoss() {
        if (!driver.stepUntil([&] { return driver.findByMember("m_pWelfareActivityBtn"); }, "the activity button") ||
            !awaitIdle() || !awaitActivityLists())
            return nullptr;
        const int listed = lists.count;
        if (!tapMember("m_pWelfareActivityBtn")) return nullptr;
        ActivityMainPage* hub = nullptr;
        if (!driver.stepUntil(
                [&] {
                    return (hub = mainLayer<ActivityMainPage>()) && lists.count > listed && hub->getSelectedTag() > 0;
                },
                "the hub and its list", 1200) ||
            !awaitIdle())
            return nullptr;
        engine::CCMenuItem* entry = hub->getActivityMenuItem(301);
        if (!entry || !driver.tap(entry)) return nullptr;
        ActivityWorldBossPage* page = nullptr;
        if (!driver.stepUntil([&] { return (page = dynamic_cast<ActivityWorldBossPage*>(hub->getCurrentPage())); },
                              "the world boss page") ||
            !awaitRequest<brel::C2S_GetWorldBossBattleInfo>() ||
            !driver.stepUntil([&] { return label("m_pLabelBossName") == "Frost Wyrm"; }, "the boss") || !awaitIdle())
            return nullptr;
        return page;
    }
    testsupport::ActivityLists lists;
};

// The page draws the battle its post carries: a record apart from the store's is what it shows.
TEST_F(WorldBossEndToEndTest, ThePageDrawsTheBattleThePostCarries) {
    ASSERT_NE(openWorldBoss(), nullptr) << driver.lastError();
    brel::S2C_GetWorldBossBattleInfo told;
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        told = world.world().state<brel::S2C_GetWorldBossBattleInfo>();
    }
    told.set_pre_killer("Morwen");
    told.set_is_award(0);
    WorldBossBattleInfo record;
    record.initWithMessage(told);
    Notification::post<kWorldBossInfo>(&record);
    EXPECT_EQ(label("m_pLabelLastKillInfo"), "Morwen");
    EXPECT_FALSE(driver.findByMember("m_pReceiveBtn")->isVisible());
    EXPECT_EQ(WorldBossManager::getInstance()->getWorldBossBattleInfo()->getPreKiller(), "Brennan");
}

TEST_F(WorldBossEndToEndTest, BetweenBattlesThePageShowsTheLastBattleItsRankingRulesAndAward) {
    ASSERT_NE(openWorldBoss(), nullptr) << driver.lastError();
    EXPECT_EQ(label("m_pLabelBossLevel"), "LV 40");
    EXPECT_EQ(label("m_pLabelRankInfo"), "Brennan,Aldric,Cerys");
    EXPECT_EQ(label("m_pLabelLastKillInfo"), "Brennan");
    EXPECT_TRUE(driver.findByMember("m_pCDNode")->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pLeftTime")->isVisible());
    EXPECT_TRUE(driver.findByMember("m_pReceiveBtn")->isVisible());
    shoot("activitypage_world_boss.png");

    // No battle to enter.
    ASSERT_TRUE(press("m_pEnterBtn")) << driver.lastError();
    ASSERT_TRUE(tipShown("The world boss has not appeared yet.")) << driver.lastError();
    EXPECT_FALSE(receivedOne(brel::ID_C2S_KillWorldBossBattle));

    // The last battle's ranking: own line, killer, then the top group; the world boss's texts.
    ASSERT_TRUE(press("m_pRankBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetWorldBossBattleStatic>()) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return label("m_pLabelDesc1") == "Your kills: 0  Your damage: 42000"; }, "the own line"))
        << driver.lastError();
    ASSERT_NE(findInScene<WorldBossDamageRankDialog>(), nullptr);
    EXPECT_EQ(dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableViewExt"))->m_uRowCount, 5u);
    EXPECT_EQ(label("m_pLabelDesc2"), "The top ten and the killer get extra awards.");
    EXPECT_EQ(label("m_pLabelDesc3"), "Soul stones buy goods in the soul shop.");
    const uint32_t ids[] = {10001, 10003, 10003, 10001, 10004};
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(WorldBossManager::getInstance()->getFinalRanking(i)->getId(), ids[i]) << "row " << i;
    ASSERT_TRUE(driver.step(4));
    EXPECT_NE(driver.findByText("Cerys  LV 15"), nullptr);
    shoot("world_boss_damage_rank_dialog.png");

    // The own line has no line-up button; the killer's opens Brennan's line-up over the ranking.
    auto line = [&](int index) {
        return findUnder<WorldBossDamageRankItem>(
            findInScene<WorldBossDamageRankDialog>(),
            [&](WorldBossDamageRankItem* item) { return item->getRowIndex() == index; });
    };
    ASSERT_NE(line(0), nullptr);
    ASSERT_NE(line(1), nullptr);
    EXPECT_FALSE(line(0)->getLineupButton()->isVisible());
    EXPECT_TRUE(line(1)->getLineupButton()->isVisible());
    engine::CCNode* ownLine = driver.findByMember("m_pLabelDesc1");
    const int ownLineShown = driver.brightnessAt(ownLine);
    ASSERT_GT(ownLineShown, 0);
    ASSERT_TRUE(driver.tap(line(1)->getLineupButton())) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetArenaRoleLineUp>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_GetArenaRoleLineUp>().back().id(), 10003u);
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            FriendLineupDialog* lineup = findInScene<FriendLineupDialog>();
            return lineup && lineup->getRole() && !LoadingPage::getInstance()->isShown();
        },
        "Brennan's line-up"))
        << driver.lastError();
    FriendLineupDialog* lineup = findInScene<FriendLineupDialog>();
    EXPECT_EQ(testsupport::SceneCrawlerView::topDialog(driver.runningScene()), lineup)
        << "the line-up is drawn over the ranking that opened it";
    EXPECT_NE(driver.brightnessAt(ownLine), ownLineShown) << "the line-up covers the ranking";
    ASSERT_TRUE(driver.tap(driver.findByMemberUnder(lineup, "m_pCloseBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<FriendLineupDialog>() == nullptr; }, "the line-up closed"));
    ASSERT_NE(findInScene<WorldBossDamageRankDialog>(), nullptr) << "the ranking stays under the line-up";
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<WorldBossDamageRankDialog>() == nullptr; }, "closed"));

    ASSERT_TRUE(press("m_pHelpBtn")) << driver.lastError();
    ASSERT_TRUE(tipShown("World boss rules")) << driver.lastError();
    shoot("world_boss_rule_dialog.png");
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();

    // The award, once; the button goes at once.
    ASSERT_TRUE(press("m_pReceiveBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetWorldBossBattleLastAward>()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return !driver.findByMember("m_pReceiveBtn")->isVisible(); }, "the award"))
        << driver.lastError();

    // Once the award's notice is answered, the shop button leads to the soul shop.
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ConfirmDialog>() != nullptr; }, "the award's notice"))
        << driver.lastError();
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ConfirmDialog>() == nullptr; }, "the notice answered"))
        << driver.lastError();
    ASSERT_TRUE(press("m_pShopBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "soul_shop_page"; }, "the soul shop", 1200))
        << driver.lastError();
}

// The player logs in while the battle is on, with 19 gold.
class WorldBossBattleEndToEndTest : public WorldBossEndToEndTest {
protected:
    void prepareWorld() override {
        WorldBossEndToEndTest::prepareWorld();
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        startBattle(19);
    }
};

TEST_F(WorldBossBattleEndToEndTest, DuringABattleThePaidAttacksWeighTheGoldAndTheirBlowIsPlayed) {
    ASSERT_NE(openWorldBoss(), nullptr) << driver.lastError();
    EXPECT_TRUE(driver.findByMember("m_pLeftTime")->isVisible());
    EXPECT_EQ(label("m_pLeftTime"), "The battle has raged for 1 minutes");
    EXPECT_FALSE(driver.findByMember("m_pCDNode")->isVisible());

    ASSERT_TRUE(press("m_pEnterBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "world_boss_battle_page"; }, "the battle page", 1200))
        << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetWorldBossBattleInfo>(2)) << driver.lastError();
    WorldBossBattlePage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (page = mainLayer<WorldBossBattlePage>()) && label("m_pLabelBossName") == "Frost Wyrm"; },
        "the boss"))
        << driver.lastError();
    // Cooling down: the paid attacks show and the commentary line stands 10 points higher.
    EXPECT_TRUE(driver.findByMember("m_pCDNode")->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pFreeNode")->isVisible());
    EXPECT_EQ(driver.findByMember("m_pTableViewExt1")->getPositionY(), 375.0f);
    EXPECT_EQ(label("m_pLabelAwardMoney"), "1000");
    EXPECT_EQ(dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableViewExt"))->m_uRowCount, 1u);
    EXPECT_TRUE(page->isAttackAnimationOn());
    // The ranking's row shows its name and damage whole, not cut by the strip's edge.
    for (const char* member : {"m_pLabelName", "m_pLabelDamage"}) {
        engine::CCNode* shown = driver.findByMemberUnder(driver.findByMember("m_pTableViewExt"), member);
        ASSERT_NE(shown, nullptr) << member;
        EXPECT_TRUE(testsupport::UIDriver::wholeInsideItsScrollView(shown)) << member;
    }
    ASSERT_TRUE(driver.stepUntil([&] { return page->getTextArea()->getLineCount() >= 1; }, "a line", 900));
    ASSERT_TRUE(driver.step(2));
    EXPECT_NE(driver.findByText("Brennan strikes Frost Wyrm for 7000 damage."), nullptr);
    shoot("world_boss_battle_page.png");

    // 19 gold is not enough for the doubled blow: the gold dialog, nothing sent; 5 gold pays the other.
    ASSERT_TRUE(press("m_pKillBtn2")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ComPurchaseDialog>() != nullptr; }, "the gold dialog"))
        << driver.lastError();
    EXPECT_FALSE(receivedOne(brel::ID_C2S_KillWorldBossBattle));
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return findInScene<ComPurchaseDialog>() == nullptr; }, "the gold dialog closed"));
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const auto moneyBefore = role.money, soulBefore = role.soul;
    ASSERT_TRUE(press("m_pKillBtn1")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_KillWorldBossBattle>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_KillWorldBossBattle>().back().kill_type(), 1u);
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlescene"; }, "the battle", 1200)) << driver.lastError();
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        EXPECT_EQ(world.world().state<brel::S2C_GetRole>().role().presented_gold(), 14u);
    }
    // The 1000 of money and 50 of soul the result shows are the player's, as every bar shows them.
    EXPECT_TRUE(driver.stepUntil([&] { return role.money == moneyBefore + 1000; }, "the fight's money"))
        << role.money << " after " << moneyBefore;
    EXPECT_EQ(role.soul, soulBefore + 50);
    EXPECT_EQ(WorldBossManager::getInstance()->getSortCount(), 2u);
}

// The veteran account plays a world boss being fought: its page counts the battle's time and the
// enter button, clicked on the window, leads into the battle.
class VeteranWorldBossTest : public WorldBossEndToEndTest {
protected:
    VeteranWorldBossTest() { veteran = true; }
};

TEST_F(VeteranWorldBossTest, TheRunningBattleIsEnteredFromItsPage) {
    ASSERT_NE(openWorldBoss(), nullptr) << driver.lastError();
    EXPECT_TRUE(driver.findByMember("m_pLeftTime")->isVisible());
    engine::CCNode* enter = driver.findByMember("m_pEnterBtn");
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::isShown(enter); }, "the enter button")) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(enter)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return scene() == "world_boss_battle_page"; }, "the battle page", 1200))
        << driver.lastError();
}

// The hub's strip of activities stays in sight over the world boss's page: its captions are drawn
// in yellow on their plates, the page below them (its background once covered the strip).
TEST_F(VeteranWorldBossTest, TheActivityStripStaysInSightOverTheWorldBoss) {
    ASSERT_NE(openWorldBoss(), nullptr) << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    EXPECT_GT(driver.presentedPixelsOver(driver.findByMember("m_pTableMenuNode"), 0xffff00, 40), 400);
    std::string lines;
    for (const testsupport::LayoutFinding& finding : testsupport::LayoutCheck(driver).checkRunningScene("world boss"))
        lines += finding.line() + "\n";
    EXPECT_EQ(lines, "");
}

// Before anyone attacks, the commentary line tells of the boss's arrival, not an empty box.
TEST_F(VeteranWorldBossTest, TheBattlePageOpensWithTheBossArrivalInItsCommentary) {
    ASSERT_NE(openWorldBoss(), nullptr) << driver.lastError();
    ASSERT_TRUE(press("m_pEnterBtn")) << driver.lastError();
    WorldBossBattlePage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = mainLayer<WorldBossBattlePage>()); }, "the battle page", 1200))
        << driver.lastError();
    EXPECT_EQ(dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableViewExt"))->m_uRowCount, 0u);
    ASSERT_TRUE(driver.stepUntil([&] { return page->getTextArea()->getLineCount() >= 1; }, "a line", 900));
    ASSERT_TRUE(driver.step(2));
    engine::CCNode* line = driver.findByText("The world boss Frost Wyrm has appeared!");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(UIDriver::isShown(line));
    EXPECT_TRUE(UIDriver::wholeInsideItsScrollView(line));
}

// The ranking asked for while the battle runs is refused with a tip a player reads on the page.
TEST_F(VeteranWorldBossTest, TheRankingAskedForDuringTheBattleSaysWhenItIsReady) {
    ASSERT_NE(openWorldBoss(), nullptr) << driver.lastError();
    engine::CCNode* rank = driver.findByMember("m_pRankBtn");
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::isShown(rank); }, "the ranking button")) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(rank)) << driver.lastError();
    engine::CCNode* tip = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            tip = driver.findByText("The ranking is ready when the battle is over.");
            return tip && UIDriver::isShown(tip);
        },
        "the tip"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    EXPECT_TRUE(UIDriver::isShown(tip)) << "the tip stays long enough to be read";
    EXPECT_EQ(findInScene<WorldBossDamageRankDialog>(), nullptr);
}

}  // namespace

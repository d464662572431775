// The clan boss reached as a player reaches it: from the home page through the clan main page's
// battle hall to the boss battle page. Asleep, the boss refuses attacks, the last battle's final
// ranking opens and its award is received; awake, the page shows the boss, its ranking and its
// commentary, clears the cool-down for gold and plays the attack whose blow ends the battle.
#include "../main/SeptEndToEndFixture.h"

#include "BattleResultDialog.h"
#include "LoadingPage.h"
#include "ScrollTextArea.h"
#include "SeptBossBattleDataManager.h"
#include "SeptBossBattlePage.h"
#include "BuddyRoleInfo.h"
#include "FriendLineupDialog.h"
#include "SeptDamageRankDialog.h"
#include "SeptDamageRankItem.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "tools/CCBOwner.h"
#include "tools/CCHtmlTTF.h"

#include <cstdlib>
#include <regex>

namespace {

using namespace septtest;

class SeptBossEndToEndTest : public SeptEndToEndFixture {
protected:
    // The boss awake with that many hit points, Brenna's hit in the ranking and the commentary,
    // and a line whose player name carries markup.
    void wakeBoss(uint32_t hp) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        auto& boss = world.world().state<brel::S2C_GetSeptBossBattleInfo>();
        boss.set_battle_flag(1);
        boss.set_boss_hp(hp);
        boss.set_battle_cd(0);
        boss.set_remain_time(1500);
        boss.set_is_award(0);
        boss.clear_sort_info();
        boss.clear_msg();
        auto* brenna = boss.add_sort_info();
        brenna->set_id(20001);
        brenna->set_name("Brenna");
        brenna->set_level(10);
        brenna->set_rank(1);
        brenna->set_damage(900);
        brenna->mutable_pk()->set_id(20001);
        brenna->mutable_pk()->set_knight_info_id(1002);
        auto* joined = boss.add_msg();
        joined->set_type(1);
        joined->add_info("<b>Dara</b>");
        auto* hit = boss.add_msg();
        hit->set_type(3);
        for (const char* info : {"Brenna", "Boar King", "900"}) hit->add_info(info);
    }
    // A button pressed once no loading page swallows the touch.
    bool pressIdle(const char* member) {
        return driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page", 1200) &&
               press(member);
    }
    uint32_t gold() {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        const auto& role = world.world().state<brel::S2C_GetRole>().role();
        return role.presented_gold() + role.purchased_gold();
    }
    bool enterBossPage() {
        return pressClanButton() && awaitScene("sept_main_page") && awaitText("Iron Oaks Lv2") &&
               pressIdle("m_pBattleBtn") && awaitRequest(brel::ID_C2S_GetSeptBossBattleInfo) &&
               pressIdle("m_pEnterBtn") && awaitScene("sept_boss_battle_page") &&
               awaitRequest(brel::ID_C2S_GetSeptBossBattleInfo, 2) &&
               driver.stepUntil([&] { return label("m_pLabelBossName") == "Boar King"; }, "the boss");
    }
    SeptBossBattlePage* page() {
        engine::CCScene* running = driver.runningScene();
        return running ? dynamic_cast<SeptBossBattlePage*>(running->getChildByTag(SceneManager::kMainLayerTag))
                       : nullptr;
    }
    CCTableViewExt* table(const char* member) { return dynamic_cast<CCTableViewExt*>(driver.findByMember(member)); }
    // The rows of the ranking dialog on top, if one is.
    CCTableViewExt* rankRows() {
        SeptDamageRankDialog* dialog = showing<SeptDamageRankDialog>();
        return dialog ? dynamic_cast<CCTableViewExt*>(findBelow(
                            dialog, [](CCNode* node) { return dynamic_cast<CCTableViewExt*>(node) != nullptr; }))
                      : nullptr;
    }
    // The labels of the commentary ticker's rows, top to bottom.
    std::vector<std::string> tickerLines() {
        std::vector<std::pair<float, std::string>> rows;
        findBelow(table("m_pTableViewExt1"), [&](CCNode* node) {
            if (auto* row = dynamic_cast<CCTableViewItem*>(node))
                if (auto* html =
                        findBelow(row, [](CCNode* n) { return dynamic_cast<engine::CCHtmlTTF*>(n) != nullptr; }))
                    rows.emplace_back(-row->getPositionY(), UIDriver::labelText(html));
            return false;
        });
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> lines;
        for (const auto& row : rows) lines.push_back(row.second);
        return lines;
    }
    BattleResultDialog* resultDialog() {
        return dynamic_cast<BattleResultDialog*>(
            findBelow(driver.runningScene(), [](CCNode* node) { return dynamic_cast<BattleResultDialog*>(node); }));
    }
    // Whether the dialog shows this caption on the line of the reward number bound under this name,
    // before the number.
    bool captionBefore(CCNode* dialog, const char* number, const std::string& caption) {
        CCNode* value = driver.findByMemberUnder(dialog, number);
        CCNode* text = findBelow(
            dialog, [&](CCNode* node) { return UIDriver::isShown(node) && UIDriver::labelText(node) == caption; });
        if (!value || !text || UIDriver::labelText(value).empty()) return false;
        const engine::CCRect captionBox = driver.pixelRectOnWindow(text), valueBox = driver.pixelRectOnWindow(value);
        const float middles = captionBox.getMinY() + captionBox.getMaxY() - valueBox.getMinY() - valueBox.getMaxY();
        return captionBox.getMaxX() <= valueBox.getMinX() && std::abs(middles) < 8;
    }
    // The attack's battle scene, tapped through to its end and its result dialog closed.
    bool fightThrough() {
        if (!awaitScene("battlescene")) return false;
        if (!driver.stepUntil(
                [&] {
                    driver.tapAt(engine::CCPoint(320, 480));
                    return scene() == "sept_boss_battle_page" && resultDialog();
                },
                "the way back from the battle", 9000))
            return false;
        BattleResultDialog* dialog = resultDialog();
        EXPECT_TRUE(captionBefore(dialog, "exp", "Contribution")) << "the contribution's caption";
        EXPECT_TRUE(captionBefore(dialog, "money", "Money")) << "the money's caption";
        auto* close = driver.findByMemberUnder(dialog, "onClose");
        return close && driver.tap(close) && driver.stepUntil([&] { return resultDialog() == nullptr; }, "closed");
    }
    void TearDown() override {
        SeptBossBattleDataManager::getInstance()->clear();
        SeptEndToEndFixture::TearDown();
    }
};

TEST_F(SeptBossEndToEndTest, TheSleepingBossRefusesAttacksAndShowsTheLastRankingAndAward) {
    enterHome(false);
    ASSERT_TRUE(enterBossPage()) << driver.lastError();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(label("m_pLabelAwardMoney"), "500");
    EXPECT_FALSE(driver.findByMember("m_pRemainTimerLabel")->isVisible());
    EXPECT_TRUE(driver.findByMember("m_pReceiveBtn")->isVisible()) << "the last battle left an award";
    EXPECT_FALSE(page()->isAttackAnimationOn());
    EXPECT_EQ(table("m_pTableViewExt")->m_uRowCount, 0u);
    ASSERT_TRUE(shoot("sept_boss_battle_page_asleep")) << driver.lastError();

    // Attacking and clearing the cool-down wait for the boss to wake; nothing is sent.
    ASSERT_TRUE(pressIdle("m_pKillBtn")) << driver.lastError();
    ASSERT_TRUE(awaitText("The clan boss is not awake.")) << driver.lastError();
    ASSERT_TRUE(pressIdle("m_pResetBtn")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_KillSeptBossBattle), 0u);
    EXPECT_EQ(count(brel::ID_C2S_ClearSeptBossBattleCD), 0u);

    // The last battle's ranking: the own line, the killer's, the top three's and fourth place.
    ASSERT_TRUE(pressIdle("m_pRankBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptBossBattleStatic)) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return label("m_pLabelDesc1") == "Your kills: 2  Your damage: 4100"; }, "the own line"))
        << driver.lastError();
    ASSERT_NE(rankRows(), nullptr);
    EXPECT_EQ(rankRows()->m_uRowCount, 6u);
    EXPECT_EQ(label("m_pLabelDesc3"), "The killer and the top three get extra awards.");
    ASSERT_TRUE(driver.step(4));
    // The first rows are on screen; the fourth place is checked through the stored order below. The
    // player's own rows show its role's level as it plays (the clan's level, 40), not the world's file's.
    for (const char* text : {"Aldric  LV 40", "Brenna  LV 10", "Gareth  LV 9", "180-240", "5200"})
        EXPECT_NE(driver.findByText(text), nullptr) << text;
    // Rows in order: own (Aldric), killer (Brenna), first (Brenna), second (Aldric), third, fourth.
    const SeptBossBattleDataManager* store = SeptBossBattleDataManager::getInstance();
    const uint32_t ids[] = {10001, 20001, 20001, 10001, 20006, 20004};
    for (unsigned i = 0; i < 6; ++i) EXPECT_EQ(store->getFinalRanking(i)->getId(), ids[i]) << "row " << i;
    ASSERT_TRUE(shoot("sept_damage_rank_dialog")) << driver.lastError();

    // The own line has no line-up button; the killer's line opens Brenna's line-up over the ranking.
    auto line = [&](int index) {
        return dynamic_cast<SeptDamageRankItem*>(findBelow(rankRows(), [&](CCNode* node) {
            auto* item = dynamic_cast<SeptDamageRankItem*>(node);
            return item && item->getRowIndex() == index;
        }));
    };
    ASSERT_NE(line(0), nullptr);
    ASSERT_NE(line(1), nullptr);
    EXPECT_FALSE(line(0)->getLineupButton()->isVisible());
    EXPECT_TRUE(line(1)->getLineupButton()->isVisible());
    ASSERT_TRUE(driver.tap(line(1)->getLineupButton())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetArenaRoleLineUp)) << driver.lastError();
    EXPECT_EQ(lastRequest<brel::C2S_GetArenaRoleLineUp>(brel::ID_C2S_GetArenaRoleLineUp).id(), 20001u);
    FriendLineupDialog* lineup = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (lineup = showing<FriendLineupDialog>()) != nullptr && lineup->getRole() != nullptr; },
        "Brenna's line-up"))
        << driver.lastError();
    EXPECT_EQ(lineup->getRole()->getName(), "Brenna");
    ASSERT_TRUE(driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page"));
    ASSERT_TRUE(shoot("sept_damage_rank_lineup")) << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByMemberUnder(lineup, "m_pCloseBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return showing<FriendLineupDialog>() == nullptr; }, "the line-up closed"));
    EXPECT_NE(showing<SeptDamageRankDialog>(), nullptr) << "the ranking stays under the line-up";

    ASSERT_TRUE(pressIdle("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return showing<SeptDamageRankDialog>() == nullptr; }, "the ranking closed"));

    // The rules.
    ASSERT_TRUE(pressIdle("m_pHelpBtn")) << driver.lastError();
    ASSERT_TRUE(awaitText("Clan boss rules")) << driver.lastError();
    ASSERT_TRUE(shoot("sept_boss_rule_dialog")) << driver.lastError();
    ASSERT_TRUE(pressIdle("m_pCloseBtn")) << driver.lastError();

    // The award of second place, once; the button goes.
    ASSERT_TRUE(pressIdle("m_pReceiveBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptBossBattleLastAward)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return !driver.findByMember("m_pReceiveBtn")->isVisible(); }, "the award"))
        << driver.lastError();
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        EXPECT_EQ(world.world().state<brel::S2C_GetSeptBossBattleInfo>().is_award(), 0u);
    }

    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return findBelow(driver.runningScene(), [](CCNode* node) {
                return UIDriver::labelText(node).rfind("Rank 2, award:  Money 800", 0) == 0;
            });
        },
        "the award's text"))
        << driver.lastError();
    ASSERT_TRUE(pressIdle("m_pCloseBtn")) << driver.lastError();

    // Back to the clan main page.
    ASSERT_TRUE(pressIdle("m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page", 1200))
        << driver.lastError();
}

TEST_F(SeptBossEndToEndTest, TheAwakeBossIsFoughtUntilTheKillingBlowEndsTheBattle) {
    enterHome(false);
    wakeBoss(1);
    const uint32_t goldBefore = gold();
    ASSERT_TRUE(enterBossPage()) << driver.lastError();
    ASSERT_TRUE(awaitText("Brenna")) << driver.lastError();
    EXPECT_EQ(table("m_pTableViewExt")->m_uRowCount, 1u);
    // The ranking's row shows its name and damage whole, not cut by the strip's edge.
    for (const char* member : {"m_pLabelName", "m_pLabelDamage"}) {
        CCNode* shown = driver.findByMemberUnder(driver.findByMember("m_pTableViewExt"), member);
        ASSERT_NE(shown, nullptr) << member;
        EXPECT_TRUE(testsupport::UIDriver::wholeInsideItsScrollView(shown)) << member;
    }
    EXPECT_TRUE(driver.findByMember("m_pRemainTimerLabel")->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pReceiveBtn")->isVisible());
    EXPECT_TRUE(page()->isAttackAnimationOn());

    // Every three seconds a hero flies into the boss: a line on arrival and one on the hit, the
    // messages in a loop, the player's markup shown as text.
    ASSERT_TRUE(driver.stepUntil([&] { return page()->getTextArea()->getLineCount() >= 3; }, "three lines", 900))
        << driver.lastError();
    ASSERT_TRUE(driver.step(2));
    const std::vector<std::string> lines = tickerLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], engine::CCHtmlTTF::escapeText("<b>Dara</b> joins the fight against the clan boss."));
    EXPECT_EQ(lines[1], "Brenna strikes Boar King for 900 damage.");
    EXPECT_EQ(lines[2], lines[0]);
    ASSERT_TRUE(shoot("sept_boss_battle_page")) << driver.lastError();

    // The final ranking waits for the end of the battle.
    ASSERT_TRUE(pressIdle("m_pRankBtn")) << driver.lastError();
    ASSERT_TRUE(awaitText("The ranking is ready when the battle is over.")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_GetSeptBossBattleStatic), 0u);

    // Clearing the cool-down costs the boss's 10 gold after the question.
    ASSERT_TRUE(pressIdle("m_pResetBtn")) << driver.lastError();
    ASSERT_TRUE(awaitText("Clear the cool-down for 10 gold?")) << driver.lastError();
    ASSERT_TRUE(pressIdle("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ClearSeptBossBattleCD)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return gold() == goldBefore - 10; }, "the gold paid")) << driver.lastError();

    // The attack: its battle plays, the blow kills the boss, and the battle's end opens the ranking.
    ASSERT_TRUE(pressIdle("m_pKillBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_KillSeptBossBattle)) << driver.lastError();
    ASSERT_TRUE(fightThrough()) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptBossBattleStatic)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return rankRows() && rankRows()->m_uRowCount == 4; }, "the final ranking"))
        << driver.lastError();
    EXPECT_EQ(label("m_pLabelDesc1"), "Your kills: 1  Your damage: 1");
    EXPECT_TRUE(awaitText("Aldric  LV " + std::to_string(kClanLevel))) << driver.lastError();
    ASSERT_TRUE(shoot("sept_damage_rank_dialog_killer")) << driver.lastError();
    const SeptBossBattleInfo* boss = SeptBossBattleDataManager::getInstance()->getSeptBossBattleInfo();
    EXPECT_EQ(boss->getBattleFlag(), 0u);
    EXPECT_TRUE(boss->isAward());
    EXPECT_FALSE(page()->isAttackAnimationOn());
    ASSERT_TRUE(pressIdle("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pReceiveBtn")->isVisible(); }, "the award"))
        << driver.lastError();
    EXPECT_FALSE(driver.findByMember("m_pRemainTimerLabel")->isVisible());
}

}  // namespace

// The clan war reached as a player reaches it: from the clan main page's battle hall the master
// enters the running point battle, takes an empty slot of a city, buys a buff and reads the ranking;
// before a battle the master summons the clan boss, signs the clan up and collects the last
// battle's award.
#include "SeptEndToEndFixture.h"

#include "RuleTextDialog.h"
#include "SeptBattleDataManager.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "tools/NodeClipping.h"

#include <regex>

namespace {

using namespace septtest;

class SeptBattleEndToEndTest : public SeptEndToEndFixture {
protected:
    // The point battle as the world holds it: running for half an hour with two clans in the
    // first city, or opening in two hours without the clan signed up and the last award waiting.
    void setBattle(bool running) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        auto& battle = world.world().state<brel::S2C_GetSeptPointBattleInfo>();
        battle.set_battle_flag(running ? 1 : 0);
        battle.set_remain_time(running ? 1800 : 0);
        battle.set_open_remain_time(running ? 0 : 7200);
        battle.set_is_join(running ? 1 : 0);
        battle.set_is_award(running ? 0 : 1);
    }
    uint32_t lastKill(uint32_t& septId) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        brel::C2S_KillSeptPoint kill;
        for (const devserver::Frame& frame : world.server().game().received())
            if (frame.command == brel::ID_C2S_KillSeptPoint) kill.ParseFromString(frame.body);
        septId = kill.sept_id();
        return kill.index();
    }
    // The label below the node that shows the text.
    CCNode* textBelow(CCNode* root, const std::string& text) {
        return findBelow(root, [&](CCNode* node) {
            return dynamic_cast<engine::CCLabelTTF*>(node) && UIDriver::labelText(node) == text;
        });
    }
    bool enterBattleHall() {
        return pressClanButton() && awaitScene("sept_main_page") && awaitText("Iron Oaks Lv2") &&
               press("m_pBattleBtn") && awaitRequest(brel::ID_C2S_GetSeptBossBattleInfo) &&
               awaitRequest(brel::ID_C2S_GetSeptPointBattleInfo);
    }
    void TearDown() override {
        SeptBattleDataManager::getInstance()->reset();
        SeptEndToEndFixture::TearDown();
    }
};

TEST_F(SeptBattleEndToEndTest, TheMasterTakesASlotBuysABuffAndReadsTheRanking) {
    enterHome(false);
    setBattle(true);

    // The battle hall: the sleeping boss above, the running point battle below.
    ASSERT_TRUE(enterBattleHall()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelState1") == "The clan war is on"; }, "the war's state"));
    EXPECT_EQ(label("m_pLabelTimeTitle"), "Ends in");
    EXPECT_EQ(label("m_pLabelBossName"), "Boar King");
    EXPECT_EQ(label("m_pLabelBossState"), "The clan boss sleeps");
    EXPECT_TRUE(driver.findByMember("m_pEffect1")->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pEffect")->isVisible());
    ASSERT_TRUE(shoot("sept_boss_battle_info_dialog")) << driver.lastError();

    // The point battle page asks for the current ranking once and shows the cities.
    ASSERT_TRUE(press("m_pEnterSeptBattleBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_battle_main_page")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptPointBattleStatic)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelRank") == "3"; }, "the clan's rank"));
    EXPECT_EQ(label("m_pLabelCity1"), "2/5 held");
    EXPECT_EQ(label("m_pLabelCity2"), "0/4 held");
    EXPECT_EQ(label("m_pLabelCity3"), "1/3 held");
    EXPECT_EQ(label("m_pLabelCity4"), "0/3 held");
    EXPECT_EQ(label("m_pLabelCity5"), "1/2 held");
    // Each city button names its city, as the city's dialog does.
    const std::vector<const char*> cities = {"Chang'an", "Luoyang", "Xiapi", "Jiangxia", "Caisang"};
    for (size_t city = 0; city < cities.size(); ++city) {
        CCNode* button = driver.findByMember(("m_pCityBtn" + std::to_string(city + 1)).c_str());
        EXPECT_NE(textBelow(button, cities[city]), nullptr) << cities[city];
    }
    EXPECT_EQ(label("m_pLabelState"), "No city held");
    EXPECT_EQ(label("m_pLabelScore"), "0") << "the score follows the next refresh";
    EXPECT_FALSE(driver.findByMember("m_pSpriteFlag")->isVisible());
    ASSERT_TRUE(shoot("sept_battle_main_page")) << driver.lastError();

    // Luoyang is empty: four free slots; attacking one sends no clan and takes it.
    ASSERT_TRUE(press("m_pCityBtn2")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptPointInfo)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelDesc") == "Luoyang: 40 points"; }, "the city"));
    ASSERT_TRUE(awaitText("Empty slot")) << driver.lastError();
    auto* slots = dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableViewExt"));
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->m_uRowCount, 4u);
    ASSERT_TRUE(shoot("sept_point_info_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pConqureBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_KillSeptPoint)) << driver.lastError();
    uint32_t septId = 99;
    EXPECT_EQ(lastKill(septId), 2u);
    EXPECT_EQ(septId, 0u);
    ASSERT_TRUE(awaitText("You took a slot in Luoyang and earned 40 points.")) << driver.lastError();
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    // The city's slots again, the own clan's without an attack button.
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptPointInfo, 2)) << driver.lastError();
    ASSERT_TRUE(awaitText("Iron Oaks")) << driver.lastError();
    CCNode* ownRow = findBelow(driver.runningScene(), [](CCNode* node) {
        auto* item = dynamic_cast<CCTableViewItem*>(node);
        return item && item->getRowIndex() == 0;
    });
    ASSERT_NE(ownRow, nullptr);
    EXPECT_FALSE(findBelow(ownRow, [](CCNode* node) { return dynamic_cast<CCMenuItem*>(node); })->isVisible());
    // A second attack within the cool-down is refused on the spot.
    CCNode* otherRow = findBelow(driver.runningScene(), [](CCNode* node) {
        auto* item = dynamic_cast<CCTableViewItem*>(node);
        return item && item->getRowIndex() == 1;
    });
    ASSERT_TRUE(driver.tap(findBelow(otherRow, [](CCNode* node) { return dynamic_cast<CCMenuItem*>(node); })));
    ASSERT_TRUE(awaitText("Not now: the clan war is not on, or your attack is cooling down.")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_KillSeptPoint), 1u);
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelState"), "Luoyang");
    EXPECT_TRUE(driver.findByMember("m_pSpriteFlag")->isVisible());
    EXPECT_EQ(driver.findByMember("m_pSpriteFlag")->getPosition().x, 178.0f);

    // A buff of 20 gold: the description follows the reply.
    ASSERT_TRUE(press("m_pInspireBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelPrice1") == "20"; }, "the buff prices"))
        << driver.lastError();
    EXPECT_EQ(label("m_pLabelBuffDesc1"), "Attack +5%");
    EXPECT_EQ(label("m_pLabelBuffDesc3"), "Attack and defence +10%");
    EXPECT_EQ(label("m_pLabelDesc"), "Attack +0% (technology +0%)  Defence +0% (technology +0%)");
    ASSERT_TRUE(press("m_pInspireBtn1")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_SetSeptPointBattleBuff)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] { return label("m_pLabelDesc") == "Attack +5% (technology +0%)  Defence +0% (technology +0%)"; },
        "the bought buff"));
    EXPECT_TRUE(awaitText("Inspired!")) << driver.lastError();
    ASSERT_TRUE(shoot("sept_battle_inspire_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelAttack") == "Attack +5%  Defence +0%"; }, "the buffs"));

    // The current ranking: three clans, the own one third with its new points.
    ASSERT_TRUE(press("m_pRankBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptPointBattleStatic, 2)) << driver.lastError();
    CCNode* ranking = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            ranking =
                findBelow(driver.runningScene(), [](CCNode* node) { return dynamic_cast<SeptBaseDialog*>(node); });
            auto* table = ranking ? dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableViewExt")) : nullptr;
            return table && table->m_uRowCount == 3 && textBelow(ranking, "120");
        },
        "the ranking"));
    EXPECT_NE(textBelow(ranking, "Ash Wardens"), nullptr);
    ASSERT_TRUE(shoot("sept_battle_rank_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();

    // The rules: the game's rules dialog, its text in a scroll view, closed by its own button.
    ASSERT_TRUE(press("m_pHelpBtn")) << driver.lastError();
    RuleTextDialog* rules = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            rules = dynamic_cast<RuleTextDialog*>(
                findBelow(driver.runningScene(), [](CCNode* node) { return dynamic_cast<RuleTextDialog*>(node); }));
            return rules != nullptr;
        },
        "the rules"));
    ASSERT_NE(rules->getScrollView(), nullptr);
    // Its title stands whole inside the view, which shows the text from its foot.
    CCNode* title = textBelow(rules->getScrollView(), "Clan war rules");
    ASSERT_NE(title, nullptr);
    const engine::CCRect view = rules->getScrollView()->getViewRectInWorld();
    const engine::CCRect titleBox = nodeWorldRect(title, title->getContentSize());
    EXPECT_TRUE(titleBox.getMinY() >= view.getMinY() && titleBox.getMaxY() <= view.getMaxY())
        << "title " << titleBox.getMinY() << "-" << titleBox.getMaxY() << ", view " << view.getMinY() << "-"
        << view.getMaxY();
    ASSERT_TRUE(shoot("sept_battle_rule_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return !findBelow(driver.runningScene(), [](CCNode* node) { return dynamic_cast<RuleTextDialog*>(node); });
        },
        "the rules closed"));
    ASSERT_TRUE(press("m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
}

TEST_F(SeptBattleEndToEndTest, BeforeTheBattleTheMasterSummonsTheBossSignsUpAndCollectsTheAward) {
    enterHome(false);
    setBattle(false);
    ASSERT_TRUE(enterBattleHall()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelTimeTitle") == "Opens in"; }, "the opening"));
    EXPECT_EQ(label("m_pLabelState1"), "Not open yet");

    // Summoning the sleeping boss: it wakes, and the hall shows it up.
    EXPECT_EQ(label("m_pLabelBossState"), "The clan boss sleeps");
    ASSERT_TRUE(press("m_pCallBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_OpenSeptBossBattle)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptBossBattleInfo, 2)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelBossState") == "The clan boss is awake"; }, "the boss"));
    EXPECT_TRUE(driver.findByMember("m_pEffect")->isVisible());
    // Days, hours, minutes and seconds with the language's unit words.
    const std::regex opening("0d0[12]h[0-5][0-9]m[0-5][0-9]s");
    ASSERT_TRUE(driver.stepUntil([&] { return std::regex_match(label("m_pTimerLabelTTF"), opening); }, "the count"))
        << label("m_pTimerLabelTTF");
    ASSERT_TRUE(press("m_pEnterSeptBattleBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_battle_main_page")) << driver.lastError();

    // Outside the battle the cities and the buffs are shut; nothing is sent.
    ASSERT_TRUE(press("m_pCityBtn1")) << driver.lastError();
    EXPECT_TRUE(awaitText("The cities open when the clan war begins.")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_GetSeptPointInfo), 0u);
    EXPECT_EQ(count(brel::ID_C2S_GetSeptPointBattleStatic), 0u);

    // Two hours ahead the sign-up is open: confirmed, it goes out.
    ASSERT_TRUE(press("m_pJoinBtn")) << driver.lastError();
    ASSERT_TRUE(awaitText("Sign your clan up for the clan war?")) << driver.lastError();
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_JoinSeptPointBattle)) << driver.lastError();
    ASSERT_TRUE(awaitText("Your clan has signed up for the clan war.")) << driver.lastError();
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        EXPECT_EQ(world.world().state<brel::S2C_GetSeptPointBattleInfo>().is_join(), 1u);
    }

    // The last battle's award.
    ASSERT_TRUE(press("m_pReceiveBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_RecvSeptPointAward)) << driver.lastError();
    ASSERT_TRUE(awaitText("Your award: 500 money")) << driver.lastError();
    ASSERT_TRUE(shoot("sept_battle_main_page_award")) << driver.lastError();
}

}  // namespace

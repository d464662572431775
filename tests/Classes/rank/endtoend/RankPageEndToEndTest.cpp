// The general ranking reached as a player reaches it: the home page's ranking icon (open from
// level 30) shows the arena ranking, and each tab asks for its ranking and shows the demo world's
// rows; a reply for a kind that is not on screen still rebuilds that kind's table with its rows.
#include <gtest/gtest.h>

#include "ArenaRankItem.h"
#include "BeautyTopRankItem.h"
#include "BloodBattleTopRankItem.h"
#include "HomePage.h"
#include "LevelRankItem.h"
#include "LoadingPage.h"
#include "RankPage.h"
#include "RankSenders.h"
#include "SeptRankItem.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageTest.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExt.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::UIDriver;

const int kRankIconTag = 11;

class RankPageEndToEndTest : public testsupport::HomePageTest {
protected:
    void prepareWorld() override { world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(30); }
    RankMainPage* openRankings() {
        if (!testsupport::tapFunctionIcon(driver, kRankIconTag)) return nullptr;
        if (!driver.stepUntil([&] { return mainLayer<RankMainPage>() != nullptr; }, "the ranking page"))
            return ADD_FAILURE() << "scene " << scene(), nullptr;
        return mainLayer<RankMainPage>();
    }
    // Steps until the kind's table holds rows, and gives them a few frames to draw.
    bool awaitRows(RankMainPage* page, int kind, unsigned count) {
        return driver.stepUntil([&] { return page->getTableView(kind)->m_uRowCount == count; }, "the ranking rows") &&
               driver.step(10);
    }
    template <class Row>
    static Row* rowOf(RankMainPage* page, int kind, unsigned index) {
        return dynamic_cast<Row*>(page->getTableView(kind)->cellAtIndex(index));
    }
    std::string label(CCTableViewItem* row, const char* member) {
        return UIDriver::labelText(driver.findByMemberUnder(row, member));
    }
    // The strip shows three tabs at a time: its arrows bring the others into sight, the right
    // one first and then the left one.
    bool tapTab(RankMainPage* page, int kind) {
        for (int scroll = 0; scroll < 8; ++scroll) {
            if (driver.tap(page->findTabItem(kind))) return true;
            tapMember(scroll < 3 ? "m_pRightBtn" : "m_pLeftBtn");
            driver.step(15);
        }
        return false;
    }
};

// A pixel's rounding at the edges of the rectangles below.
const float kSlack = 1;

// Whether the inner rectangle lies wholly inside the outer one.
bool within(const CCRect& inner, const CCRect& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// Whether the node hangs in the scene, shown: the strip keeps only the tabs in sight in its cells.
bool inScene(CCNode* node, CCNode* scene) {
    for (; node; node = node->getParent()) {
        if (node == scene) return true;
        if (!node->isVisible()) return false;
    }
    return false;
}

// How far the rectangles share the horizontal.
float sharedWidth(const CCRect& a, const CCRect& b) {
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
}

TEST_F(RankPageEndToEndTest, TheStripShowsWholeTabsWhereverItsArrowsBringIt) {
    RankMainPage* page = openRankings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, kccTopRankType_arean, 3)) << driver.lastError();
    const CCRect strip = driver.pixelRectOnWindow(driver.findByMember("m_pTableMenuNode"));
    for (const char* arrow : {"", "m_pRightBtn", "m_pRightBtn", "m_pRightBtn", "m_pLeftBtn"}) {
        SCOPED_TRACE(std::string("after ") + arrow);
        if (*arrow) ASSERT_TRUE(tapMember(arrow)) << driver.lastError();
        ASSERT_TRUE(driver.step(30));
        int whole = 0;
        for (int kind = kccTopRankType_arean; kind <= kccTopRankType_sept; ++kind) {
            CCMenuItem* item = page->findTabItem(kind);
            if (!inScene(item, driver.runningScene())) continue;
            const CCRect tab = driver.pixelRectOnWindow(item);
            if (within(tab, strip)) {
                ++whole;
                continue;
            }
            EXPECT_LE(sharedWidth(tab, strip), kSlack) << "the tab of kind " << kind << " is cut at the strip's edge";
        }
        EXPECT_EQ(whole, 3);
    }
}

TEST_F(RankPageEndToEndTest, TheArenaRankingOpensWithOneRequestAndTheLoadingPage) {
    RankMainPage* page = openRankings();
    ASSERT_TRUE(page) << driver.lastError();
    EXPECT_EQ("top_rank_page", scene());
    EXPECT_EQ(kccTopRankType_arean, page->getCurrentKind());
    EXPECT_TRUE(LoadingPage::getInstance()->isShown());
    ASSERT_TRUE(awaitRows(page, kccTopRankType_arean, 3)) << driver.lastError();
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
    EXPECT_EQ(1u, receivedCount(CommandTable::instance().idOf("C2S_GetRanking")));
    for (const char* other : {"C2S_RoleLevelRankSort", "C2S_BeautyRankSort", "C2S_DeadBattleSort", "C2S_GetSeptSort"})
        EXPECT_FALSE(receivedOne(CommandTable::instance().idOf(other))) << other;
    EXPECT_TRUE(page->getTableView(kccTopRankType_arean)->isVisible());
    EXPECT_FALSE(page->getTableView(kccTopRankType_level)->isVisible());
    ArenaRankItem* first = rowOf<ArenaRankItem>(page, kccTopRankType_arean, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ("Edmund", label(first, "m_pLabelName"));
    // The tab texts come from the language table; the strip builds the tabs in sight.
    for (const char* title : {"Arena", "Level", "Beauty"}) EXPECT_NE(nullptr, driver.findByText(title)) << title;
    shoot("rank_arena.png");
}

TEST_F(RankPageEndToEndTest, EachTabAsksForItsRankingAndShowsItsRows) {
    RankMainPage* page = openRankings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, kccTopRankType_arean, 3)) << driver.lastError();

    ASSERT_TRUE(tapTab(page, kccTopRankType_level)) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_RoleLevelRankSort>()) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, kccTopRankType_level, 3)) << driver.lastError();
    EXPECT_TRUE(page->getTableView(kccTopRankType_level)->isVisible());
    EXPECT_FALSE(page->getTableView(kccTopRankType_arean)->isVisible());
    LevelRankItem* level = rowOf<LevelRankItem>(page, kccTopRankType_level, 0);
    ASSERT_TRUE(level);
    EXPECT_EQ("Edmund", label(level, "m_pLabelName"));
    EXPECT_EQ("LV 30", label(level, "m_pLabelLevel"));
    EXPECT_EQ("300-420", label(level, "m_pLabelAttack"));
    EXPECT_EQ("?", label(level, "m_pLabelDefence"));
    EXPECT_EQ("Top", label(level, "m_pLabelRank")) << "the rank label keeps its layout text";
    shoot("rank_level.png");

    // The chosen tab again sends nothing.
    ASSERT_TRUE(tapTab(page, kccTopRankType_level)) << driver.lastError();
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ(1u, received<brel::C2S_RoleLevelRankSort>().size());

    ASSERT_TRUE(tapTab(page, kccTopRankType_love)) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_BeautyRankSort>()) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, kccTopRankType_love, 5)) << driver.lastError();
    BeautyTopRankItem* beauty = rowOf<BeautyTopRankItem>(page, kccTopRankType_love, 0);
    ASSERT_TRUE(beauty);
    EXPECT_EQ("Guinevere", label(beauty, "m_pLabelName"));
    EXPECT_EQ("14", label(beauty, "m_pLabelStarNum"));
    EXPECT_EQ("8", label(beauty, "m_pLabelBeautyNum"));
    // Each row shows the head of its player's first hero in its frame, as the level rows do.
    for (int row = 0; row < 5; ++row) {
        engine::CCNode* frame =
            driver.findByMemberUnder(rowOf<BeautyTopRankItem>(page, kccTopRankType_love, row), "m_pAvatarHead");
        auto* head = frame ? dynamic_cast<engine::CCSprite*>(frame->getChildByTag(100)) : nullptr;
        ASSERT_TRUE(
            driver.stepUntil([&] { return head && head->isVisible() && head->getContentSize().width > 0; }, "the head"))
            << "row " << row;
    }
    shoot("rank_beauty.png");

    ASSERT_TRUE(tapTab(page, kccTopRankType_famous_general)) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_DeadBattleSort>()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getTableView(kccTopRankType_famous_general)->m_uRowCount > 0; },
                                 "the blood-battle ranking") &&
                driver.step(10))
        << driver.lastError();
    BloodBattleTopRankItem* blood = rowOf<BloodBattleTopRankItem>(page, kccTopRankType_famous_general, 0);
    ASSERT_TRUE(blood);
    EXPECT_EQ("Brennan", label(blood, "m_pLabelName"));
    EXPECT_EQ("40", label(blood, "m_pLabelMaxStarNum"));
    EXPECT_EQ("14", label(blood, "m_pLabelMaxLevelNum"));
    shoot("rank_blood_battle.png");

    ASSERT_TRUE(tapTab(page, kccTopRankType_sept)) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetSeptSort>()) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, kccTopRankType_sept, 2)) << driver.lastError();
    for (const char* title : {"Generals", "Clans"}) EXPECT_NE(nullptr, driver.findByText(title)) << title;
    SeptRankItem* clan = rowOf<SeptRankItem>(page, kccTopRankType_sept, 0);
    ASSERT_TRUE(clan);
    EXPECT_EQ("Iron Oaks", label(clan, "m_pLabelName"));
    EXPECT_EQ("LV 3", label(clan, "m_pLabelLevel"));
    EXPECT_EQ("24/30", label(clan, "m_pLabelDefence"));
    EXPECT_EQ("10", label(clan, "m_pLabelAttack"));
    EXPECT_EQ("Brenna", label(clan, "m_pLabelMasterName"));
    EXPECT_EQ("8/20", label(rowOf<SeptRankItem>(page, kccTopRankType_sept, 1), "m_pLabelDefence"));
    shoot("rank_clan.png");
}

// The level reply arrives while the clan tab is shown: the level table is rebuilt with level
// rows, not with the clan rows of the tab on screen.
TEST_F(RankPageEndToEndTest, AReplyForAKindOffScreenRebuildsItsTableWithItsOwnRows) {
    RankMainPage* page = openRankings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(tapTab(page, kccTopRankType_sept)) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, kccTopRankType_sept, 2)) << driver.lastError();
    RankSenders::sendRoleLevelRankSort();
    ASSERT_TRUE(awaitRows(page, kccTopRankType_level, 3)) << driver.lastError();
    EXPECT_EQ(kccTopRankType_sept, page->getCurrentKind());
    EXPECT_NE(nullptr, rowOf<LevelRankItem>(page, kccTopRankType_level, 0));
    EXPECT_EQ(nullptr, rowOf<SeptRankItem>(page, kccTopRankType_level, 0));

    // Shown at once when its tab is chosen, while a fresh request is under way.
    ASSERT_TRUE(tapTab(page, kccTopRankType_level)) << driver.lastError();
    EXPECT_TRUE(page->getTableView(kccTopRankType_level)->isVisible());
    EXPECT_EQ(3u, page->getTableView(kccTopRankType_level)->m_uRowCount);
}

// The veteran (level 50) stands above every lower role of the level ranking: the rows come down by
// level from its own at the top.
class VeteranRankPageTest : public RankPageEndToEndTest {
protected:
    VeteranRankPageTest() { veteran = true; }
    void prepareWorld() override {}
};

TEST_F(VeteranRankPageTest, TheLevelRankingComesDownByLevelFromTheVeteransOwnRow) {
    RankMainPage* page = openRankings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(tapTab(page, kccTopRankType_level)) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, kccTopRankType_level, 3)) << driver.lastError();
    LevelRankItem* top = rowOf<LevelRankItem>(page, kccTopRankType_level, 0);
    ASSERT_TRUE(top);
    EXPECT_EQ("Wulfric", label(top, "m_pLabelName"));
    EXPECT_EQ("LV 50", label(top, "m_pLabelLevel"));
    int above = 1000;
    for (unsigned row = 0; row < 3; ++row) {
        const std::string level = label(rowOf<LevelRankItem>(page, kccTopRankType_level, row), "m_pLabelLevel");
        ASSERT_EQ(level.rfind("LV ", 0), 0u) << level;
        const int value = std::stoi(level.substr(3));
        EXPECT_LE(value, above) << "row " << row;
        above = value;
    }
    shoot("rank_level_veteran.png");
}

}  // namespace

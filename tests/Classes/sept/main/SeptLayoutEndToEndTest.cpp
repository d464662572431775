// The clan's pages and dialogs as the master of the demo clan opens them from the clan's main page,
// each looked at by the layout check once it has settled: no overlap, no cut text, nothing in the
// notice banner's band, no empty picture.
#include "SeptEndToEndFixture.h"

#include "testsupport/LayoutCheck.h"

#include <vector>

namespace {

using namespace septtest;

struct ClanScreen {
    const char* name;
    // The buttons pressed in turn from the clan's main page.
    std::vector<const char*> presses;
};

const ClanScreen kClanScreens[] = {
    {"MainPage", {}},
    {"Notice", {"m_pChangeNotifyBtn"}},
    {"Members", {"m_pMemberBtn"}},
    {"Operations", {"m_pOperateSeptBtn"}},
    {"LevelUp", {"m_pOperateSeptBtn", "m_pLevelupBtn"}},
    {"Donation", {"m_pOperateSeptBtn", "m_pDonateBtn"}},
    {"Grant", {"m_pOperateSeptBtn", "m_pGiveContributeBtn"}},
    {"Posts", {"m_pOperateSeptBtn", "m_pAdjustPositionBtn"}},
    {"Events", {"m_pEventBtn", "m_pEventBtn"}},
    {"Shop", {"m_pShopBtn", "m_pTabBtnItem"}},
    {"Develop", {"m_pDevelopBtn"}},
    {"Technology", {"m_pTechBtn"}},
    {"BossHall", {"m_pBattleBtn"}},
    {"BossBattle", {"m_pBattleBtn", "m_pEnterBtn"}},
    {"ClanWar", {"m_pBattleBtn", "m_pEnterSeptBattleBtn"}},
    {"ClanWarRanking", {"m_pBattleBtn", "m_pEnterSeptBattleBtn", "m_pRankBtn"}},
};

class ClanScreenLayoutTest : public SeptEndToEndFixture, public ::testing::WithParamInterface<ClanScreen> {};

TEST_P(ClanScreenLayoutTest, ShowsNoLayoutFinding) {
    enterHome(false);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Iron Oaks Lv2")) << driver.lastError();
    for (const char* button : GetParam().presses) {
        ASSERT_TRUE(press(button)) << driver.lastError();
        ASSERT_TRUE(driver.step(20));
    }
    ASSERT_TRUE(driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page gone"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(60));
    std::string lines;
    for (const testsupport::LayoutFinding& finding : testsupport::LayoutCheck(driver).checkShown(GetParam().name))
        lines += finding.line() + "\n";
    EXPECT_EQ(lines, "");
}

INSTANTIATE_TEST_SUITE_P(Screens, ClanScreenLayoutTest, ::testing::ValuesIn(kClanScreens),
                         [](const ::testing::TestParamInfo<ClanScreen>& info) { return std::string(info.param.name); });

}  // namespace

// The rows of tabs as a player uses them: the tab tapped shows its highlight and the one left shows
// its plain look, back and forth, on the tab menus of the VIP page, the score shop, the mail page,
// the bag and its strengthening chooser, the achievements and the handbook, and on the shop, whose
// page keeps its tab buttons selected itself. Every tab of those rows stands clear of the page's other
// buttons.
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheckPages.h"
#include "testsupport/SceneCrawlerView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Tab {
    const char* member;
    uint32_t plain, highlighted;  // the colours of its two looks, 0xRRGGBB
};

struct TabRow {
    const char* page;
    Tab first, second;
};

const TabRow kRows[] = {
    {"salespage", {"m_pTabBtnBox", 0x805030, 0xb99e8d}, {"m_pTabBtnItem", 0x807030, 0xb9b08d}},
    {"vip_main_page", {"m_pTabBtn1", 0x805030, 0xb99e8d}, {"m_pTabBtn2", 0x806030, 0xb9a78d}},
    {"score_shop_page", {"m_pTabBtnItem", 0x807030, 0xb9b08d}, {"m_pTabBtnBox", 0x805030, 0xb99e8d}},
    {"mailpage", {"m_pTabItemAll", 0x5a4a30, 0xa08040}, {"m_pTabItemBattle", 0x5a4a30, 0xa08040}},
    {"packagepage", {"m_pTabItemKnight", 0x806020, 0xb9a784}, {"m_pTabItemWeapon", 0x806020, 0xb9a784}},
    {"changestrengthencardlistpage", {"m_pTabItemKnight", 0x806020, 0xb9a784}, {"m_pTabItemArmor", 0x806020, 0xb9a784}},
    {"achievementpage", {"m_pTabItem1", 0x4a4a5a, 0x8080b0}, {"m_pTabItem2", 0x4a4a5a, 0x8080b0}},
    {"handbookpage", {"m_pHeroTabMenuItem", 0x806020, 0xb04020}, {"m_pEquipTabMenuItem", 0x806020, 0xb04020}},
};

class TabMenuEndToEndTest : public testsupport::HomePageTest, public ::testing::WithParamInterface<TabRow> {
protected:
    int pixels(const Tab& tab, uint32_t colour) {
        return driver.presentedPixelsOver(driver.findByMember(tab.member), colour);
    }
    // Most of the tab shows one look and hardly any of it the other.
    void expectLook(const Tab& tab, bool highlighted) {
        const int on = pixels(tab, highlighted ? tab.highlighted : tab.plain);
        const int off = pixels(tab, highlighted ? tab.plain : tab.highlighted);
        EXPECT_GT(on, 1000) << tab.member << (highlighted ? " highlighted" : " plain");
        EXPECT_LT(off * 5, on) << tab.member << (highlighted ? " highlighted" : " plain");
    }
};

TEST_P(TabMenuEndToEndTest, TheHighlightFollowsTheTabTappedBackAndForth) {
    const TabRow& row = GetParam();
    ASSERT_TRUE(testsupport::openPage(driver, row.page)) << driver.lastError();
    const Tab* taps[][2] = {{&row.second, &row.first}, {&row.first, &row.second}, {&row.second, &row.first}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap[0]->member);
        // A tab that asks the server shows the spinner, which takes every touch, until the reply.
        ASSERT_TRUE(driver.stepUntil([&] { return !testsupport::SceneCrawlerView::isWaiting(driver.runningScene()); },
                                     "the page without its spinner"))
            << driver.lastError();
        ASSERT_TRUE(driver.tap(driver.findByMember(tap[0]->member))) << driver.lastError();
        ASSERT_TRUE(driver.step(10));
        expectLook(*tap[0], true);
        expectLook(*tap[1], false);
    }
}

// Whether the node and every parent above it are shown.
bool shown(engine::CCNode* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The buttons shown under the root.
void collectButtons(engine::CCNode* root, std::vector<engine::CCMenuItem*>& buttons) {
    if (engine::CCMenuItem* button = dynamic_cast<engine::CCMenuItem*>(root))
        if (shown(button)) buttons.push_back(button);
    if (!root->getChildren()) return;
    for (unsigned int i = 0; i < root->getChildren()->count(); ++i)
        collectButtons(static_cast<engine::CCNode*>(root->getChildren()->objectAtIndex(i)), buttons);
}

TEST_P(TabMenuEndToEndTest, NoOtherButtonOfThePageStandsOverATab) {
    const TabRow& row = GetParam();
    ASSERT_TRUE(testsupport::openPage(driver, row.page)) << driver.lastError();
    engine::CCNode* tabMenu = driver.findByMember(row.first.member)->getParent();
    std::vector<engine::CCMenuItem*> buttons;
    collectButtons(driver.runningScene(), buttons);
    for (engine::CCMenuItem* tab : buttons) {
        if (tab->getParent() != tabMenu) continue;
        const engine::CCRect tabRect = driver.pixelRectOnWindow(tab);
        for (engine::CCMenuItem* other : buttons) {
            if (other->getParent() == tabMenu) continue;
            EXPECT_FALSE(tabRect.intersectsRect(driver.pixelRectOnWindow(other)))
                << "a button of " << driver.selectorOf(other) << " over the tab of tag " << tab->getTag();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, TabMenuEndToEndTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<TabRow>& info) { return std::string(info.param.page); });

}  // namespace

// The home page's buttons clicked on the window as a player clicks them, on the assembled client
// against the demo world: the icons of the function strip and the seven-day gift.
#include "AwardModuleCell.h"
#include "ConfirmDialog.h"
#include "HomePage.h"
#include "MailCell.h"
#include "OnlineAward.h"
#include "MailDataManager.h"
#include "TipsNum.h"
#include "SevenDayAwardDialog.h"
#include "DataManager.h"
#include "RoleInfo.h"
#include "UserInfo.h"
#include "brel.pb.h"
#include "com/ZintTableView.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "GLES/PresentedFrame.h"
#include "UIKit/UIWindowInput.h"
#include "tools/CCTimerLabelTTF.h"
#include "tools/NodeClipping.h"
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageRoadTest.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <string>

namespace {

using namespace engine;
using testsupport::UIDriver;

class HomePageWindowTest : public testsupport::HomePageRoadTest {
protected:
    CCMenuItem* revealIcon(int tag) { return testsupport::revealFunctionIcon(driver, tag); }

    // Back to the home page through the main menu's home button.
    bool goHome() {
        return driver.tapOnWindow(driver.findByMember("m_pHomeBtn")) &&
               driver.stepUntil([&] { return scene() == "homepage" && mainLayer<HomePage>() != nullptr; },
                                "the home page again") &&
               driver.step(10);
    }
};

// The veteran account: the demo hero at level 50, every function of the home page open.
class VeteranHomePageWindowTest : public HomePageWindowTest {
protected:
    VeteranHomePageWindowTest() { veteran = true; }
    CCNode* bigButton(int tag) {
        return mainLayer<HomePage>()->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag)->getChildByTag(tag);
    }
};

TEST_F(HomePageWindowTest, LockedIconsTellTheLevelTheyOpenAt) {
    struct Case {
        int tag;
        const char* tip;
    };
    for (const Case& c :
         {Case{3, "40 to open the clans"}, Case{8, "20 to open compounding"}, Case{11, "30 to open the rankings"}}) {
        CCMenuItem* icon = revealIcon(c.tag);
        ASSERT_TRUE(icon) << c.tag;
        ASSERT_TRUE(driver.tapOnWindow(icon)) << driver.lastError();
        EXPECT_TRUE(tipShown(c.tip)) << driver.lastError();
    }
}

// The header's attack is the same before and after the player logs in again through the
// network-broken dialog.
TEST_F(HomePageWindowTest, TheHeadersAttackStaysAfterLoggingInAgain) {
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetBeautyList)) << driver.lastError();
    ASSERT_TRUE(driver.step(60));
    const std::string attack = label("attack");
    // The beauties' bonuses are in: the header shows the role's whole attack.
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    EXPECT_EQ(attack, std::to_string(role.min_attack) + "-" + std::to_string(role.max_attack));

    world.server().game().setDropAfter(1);  // the next request drops the connection
    engine::CCNode* retry = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            engine::CCNode* message = driver.findByMember("m_pMessage");
            retry = message ? driver.findByMember("m_pLeftBtn") : nullptr;
            return retry != nullptr;
        },
        "the network-broken dialog", 2000))
        << driver.lastError();
    world.server().game().setDropAfter(0);
    const size_t logins = requests(brel::ID_C2S_Login);
    ASSERT_TRUE(driver.tapOnWindow(retry)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_Login, logins + 1)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_Flush, 2)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<HomePage>() != nullptr; }, "the home page"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(120));
    EXPECT_EQ(label("attack"), attack);
}

// The welfare button's badge keeps the home tab's count when an activity of no tab is taken: the
// online gift, clicked on the window and collected.
TEST_F(HomePageWindowTest, TheWelfareBadgeKeepsItsCountWhenTheOnlineGiftIsCollected) {
    auto* badge = dynamic_cast<TipsNum*>(driver.findByMember("m_pActivityTips"));
    OnlineAward* gift = findInScene<OnlineAward>();
    ASSERT_TRUE(badge && gift);
    auto shown = [&]() -> std::string {
        if (!UIDriver::isShown(badge)) return "hidden";
        return UIDriver::labelText(static_cast<CCNode*>(badge->getChildren()->objectAtIndex(0)));
    };
    ASSERT_TRUE(driver.step(60));
    const std::string count = shown();
    ASSERT_NE(count, "hidden");
    ASSERT_TRUE(driver.tapOnWindow(gift->getButton())) << driver.lastError();
    ASSERT_TRUE(tipShown("Your first online gift: 150 gold.")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return gift->getTimer()->isVisible(); }, "the next gift's countdown"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(shown(), count);
}

TEST_F(HomePageWindowTest, TheSevenDayGiftButtonOpensItsDialog) {
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pSevendayGiftBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return findInScene<SevenDayAwardDialog>() != nullptr; }, "the seven-day gifts"))
        << driver.lastError();
}

TEST_F(VeteranHomePageWindowTest, OpenFunctionsLeadToTheirPages) {
    EXPECT_EQ("50", label("lv"));
    struct Case {
        int stripIcon;  // an icon of the function strip, or 0 for a big button
        int bigButton;
        const char* scene;
    };
    for (const Case& c :
         {Case{3, 0, "sept_main_page"}, Case{11, 0, "top_rank_page"}, Case{8, 0, "reincarnatepage"},
          Case{0, HomePage::kArenaButtonTag, "arenapage"}, Case{0, HomePage::kCopyButtonTag, "taskmappage"}}) {
        CCNode* button = c.stripIcon ? revealIcon(c.stripIcon) : bigButton(c.bigButton);
        ASSERT_TRUE(button) << c.scene;
        ASSERT_TRUE(driver.tapOnWindow(button)) << driver.lastError();
        EXPECT_TRUE(driver.stepUntil([&] { return scene() == c.scene; }, c.scene)) << driver.lastError();
        shoot(std::string("veteran_") + c.scene + ".png");
        ASSERT_TRUE(goHome()) << driver.lastError();
    }
}

// The road to the home page closed the notice pad that opened by itself; it does not open again in
// this run.
TEST_F(VeteranHomePageWindowTest, TheNoticePadOpensByItselfOnceARun) {
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pLineupBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "lineuppage"; }, "the line-up")) << driver.lastError();
    ASSERT_TRUE(goHome()) << driver.lastError();
    ASSERT_TRUE(driver.step(60));
    EXPECT_EQ(driver.findByMember("m_pEnterGameBtn"), nullptr);
}

// Both rankings by clicks: the strip's rank icon, and the arena's arrow.
TEST_F(VeteranHomePageWindowTest, BothRankingsOpenByClicks) {
    CCMenuItem* rank = revealIcon(11);
    ASSERT_TRUE(rank);
    ASSERT_TRUE(driver.tapOnWindow(rank)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "top_rank_page"; }, "the top ranking")) << driver.lastError();
    ASSERT_TRUE(goHome()) << driver.lastError();

    ASSERT_TRUE(driver.tapOnWindow(bigButton(HomePage::kArenaButtonTag))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "arenapage"; }, "the arena")) << driver.lastError();
    CCNode* arrow = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (arrow = driver.findByMember("m_pMenuItemArrow")) != nullptr && UIDriver::isShown(arrow); },
        "the arena's arrow"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(20));
    ASSERT_TRUE(driver.tapOnWindow(arrow)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return scene() == "arean_rank_page"; }, "the arena ranking"))
        << driver.lastError();
}

// The header's gold coin stays drawn after the shop was visited and left and the home page was
// built again after another page: the shop's sheet lists a coin of its own name, and unloading it
// took the header's away.
TEST_F(VeteranHomePageWindowTest, TheHeadersGoldCoinStaysAfterTheShop) {
    auto goldCoin = [&]() -> CCSprite* {
        UserInfo* bar = findInScene<UserInfo>();
        return bar ? findUnder<CCSprite>(bar, [](CCSprite* node) { return !dynamic_cast<CCLabelProtocol*>(node); })
                   : nullptr;
    };
    const uint32_t kCoin = 0xf0d040;
    ASSERT_NE(goldCoin(), nullptr);
    const int drawn = driver.presentedPixelsOver(goldCoin(), kCoin);
    ASSERT_GT(drawn, 50) << "the coin before the shop";
    auto visit = [&](const char* selector, const char* page) {
        CCNode* button =
            findUnder<CCNode>(driver.runningScene(), [&](CCNode* node) { return driver.selectorOf(node) == selector; });
        return driver.tapOnWindow(button) && driver.stepUntil([&] { return scene() == page; }, page) &&
               driver.step(30) && goHome();
    };
    ASSERT_TRUE(visit("onClickShop", "salespage")) << driver.lastError();
    ASSERT_TRUE(visit("onClickLineup", "lineuppage")) << driver.lastError();
    ASSERT_NE(goldCoin(), nullptr);
    EXPECT_EQ(driver.presentedPixelsOver(goldCoin(), kCoin), drawn);
}

// The badges on the function strip's icons, the finished goals' and the waiting mails', show from
// the first sight of the page, and their hops stay in sight: at every frame of a hop the whole badge
// lies inside the strip's clip, so none of it is cut off.
TEST_F(VeteranHomePageWindowTest, TheStripsBadgesShowAndHopInSight) {
    HomePage* page = mainLayer<HomePage>();
    CCNode* container = page->getRootNode()->getChildByTag(HomePage::kFunctionStripTag);
    auto* strip = dynamic_cast<ZintTableView*>(container->getChildByTag(HomePage::kStripViewTag));
    ASSERT_NE(strip, nullptr);
    const int mails = MailDataManager::getInstance()->countUnhandledMails(0);
    ASSERT_GT(mails, 0) << "the veteran has mails waiting";
    struct Badge {
        const char* name;
        TipsNum* node;
        std::string number;
        float rest = 0, highest = 0;
    } badges[] = {{"achievement", page->getAwardTips(), "1"}, {"mail", page->getMailTips(), std::to_string(mails)}};
    for (Badge& badge : badges) {
        ASSERT_NE(badge.node, nullptr) << badge.name;
        EXPECT_TRUE(UIDriver::isShown(badge.node)) << badge.name;
        EXPECT_EQ(UIDriver::labelText(static_cast<CCNode*>(badge.node->getChildren()->objectAtIndex(0))), badge.number)
            << badge.name;
        badge.rest = badge.highest = nodeWorldRect(badge.node, badge.node->getContentSize()).getMaxY();
    }
    const CCRect clip = strip->getTableView()->getViewRectInWorld();
    // A hop comes after a pause of three to five seconds and lasts one.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        ASSERT_TRUE(driver.step());
        for (Badge& badge : badges) {
            const CCRect box = nodeWorldRect(badge.node, badge.node->getContentSize());
            badge.highest = std::max(badge.highest, box.getMaxY());
            if (box.getMaxY() > clip.getMaxY() + 0.5f)
                FAIL() << badge.name << " badge cut at the strip's top: " << box.getMaxY() << " over "
                       << clip.getMaxY();
        }
    }
    for (const Badge& badge : badges) EXPECT_GT(badge.highest, badge.rest + 10) << badge.name << " badge hopped";
}

// The rows of the window's pixels over the node's box where its white writing shows, the first and
// the last; {-1, -1} when none does.
std::pair<int, int> writtenRows(UIDriver& driver, CCNode* text) {
    const PresentedFrame* frame = driver.redrawnFrame();
    std::pair<int, int> rows{-1, -1};
    if (!frame || !text) return rows;
    const CCRect box = driver.pixelRectOnWindow(text);
    for (int y = std::max(0, int(box.getMinY())); y < std::min(frame->height, int(box.getMaxY())); ++y) {
        for (int x = std::max(0, int(box.getMinX())); x < std::min(frame->width, int(box.getMaxX())); ++x) {
            const uint32_t rgba = frame->pixel(x, y);
            if ((rgba >> 24) < 200 || ((rgba >> 16) & 255) < 200 || ((rgba >> 8) & 255) < 200) continue;
            if (rows.first < 0) rows.first = y;
            rows.second = y;
            break;
        }
    }
    return rows;
}

// The question boxes the pages open, the common one (a goal's reward on the achievement page) and
// the mail's (a friend's request), show their message with room above it, under the title, and
// below it, above the buttons: at least a third of a line of the message's writing on either side.
TEST_F(VeteranHomePageWindowTest, AQuestionBoxsMessageStandsClearOfItsTitleAndItsButtons) {
    const int kLeastRoom = 16;
    const struct Road {
        int icon;
        const char* page;
        std::function<CCNode*()> opener;
        const char* button;
    } roads[] = {
        {7, "achievementpage",
         [&]() -> CCNode* {
             AwardModuleCell* cell = findUnder<AwardModuleCell>(driver.runningScene(), [](AwardModuleCell* row) {
                 return row->getCellButton() && row->getCellButton()->isEnabled() &&
                        UIDriver::isShown(row->getCellButton());
             });
             return cell ? cell->getCellButton() : nullptr;
         },
         "m_pLeftBtn"},
        {4, "mailpage",
         [&]() -> CCNode* {
             MailCell* cell = findUnder<MailCell>(
                 driver.runningScene(), [](MailCell* row) { return UIDriver::isShown(row->getDealButton()); });
             return cell ? cell->getDealButton() : nullptr;
         },
         "m_pLeftBtn"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.page);
        CCMenuItem* icon = revealIcon(road.icon);
        ASSERT_TRUE(icon);
        ASSERT_TRUE(driver.tapOnWindow(icon)) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return scene() == road.page; }, road.page)) << driver.lastError();
        CCNode* opener = nullptr;
        ASSERT_TRUE(driver.stepUntil([&] { return (opener = road.opener()) != nullptr; }, "a row to open"))
            << driver.lastError();
        ASSERT_TRUE(driver.step(30));  // the rows slide in
        ASSERT_TRUE(driver.tapOnWindow(road.opener())) << driver.lastError();
        ConfirmDialog* box = nullptr;
        ASSERT_TRUE(driver.stepUntil([&] { return (box = findInScene<ConfirmDialog>()) != nullptr; }, "the box"))
            << driver.lastError();
        ASSERT_TRUE(driver.step(10));
        CCNode* title = driver.findByMemberUnder(box, "m_pTitleSprite");
        CCNode* button = driver.findByMemberUnder(box, road.button);
        ASSERT_TRUE(title && button);
        const std::pair<int, int> written = writtenRows(driver, driver.findByMemberUnder(box, "m_pMessage"));
        ASSERT_GE(written.first, 0) << "the message shows";
        EXPECT_GE(written.first - int(driver.pixelRectOnWindow(title).getMaxY()), kLeastRoom) << "under the title";
        EXPECT_GE(int(driver.pixelRectOnWindow(button).getMinY()) - written.second, kLeastRoom) << "above the buttons";
        ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ConfirmDialog>() == nullptr; }, "the box closed"))
            << driver.lastError();
        ASSERT_TRUE(goHome());
    }
}

}  // namespace

// The line-up strip's arrows scroll it by a cell only where heads lie beyond its view: the demo
// player's heads and the open slot all show at once, so either arrow leaves the strip as it is.
TEST_F(HomePageWindowTest, TheLineupStripsArrowsLeaveAStripThatShowsEveryHead) {
    auto control = [&](const char* selector) {
        return findUnder<CCNode>(driver.runningScene(),
                                 [&](CCNode* node) { return driver.selectorOf(node) == selector; });
    };
    CCNode* container = mainLayer<HomePage>()->getRootNode()->getChildByTag(HomePage::kHeadStripTag);
    auto* strip = dynamic_cast<ZintTableView*>(container ? container->getChildByTag(2) : nullptr);
    ASSERT_NE(strip, nullptr);
    engine::extension::CCTableView* table = strip->getTableView();
    ASSERT_LE(table->getContainer()->getContentSize().width, table->getViewSize().width) << "every head shows";
    const float start = table->getContentOffset().x;
    for (const char* arrow : {"onClickRightArrowBtn", "onClickLeftArrowBtn"}) {
        ASSERT_TRUE(driver.tapOnWindow(control(arrow))) << driver.lastError();
        ASSERT_TRUE(driver.step(40));
        EXPECT_FLOAT_EQ(table->getContentOffset().x, start) << arrow;
    }
}

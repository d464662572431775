// The daily-activity dialog reached from the home page's daily-live button against the demo world:
// the day's actions and points, a box below its points refused, the reached box taken once, and a
// row's goto button leading to the activity hub.
#include "testsupport/LayoutCheck.h"
#include "testsupport/HomePageTest.h"

#include "DailyLiveAwardBox.h"
#include "DailyLiveDataManager.h"
#include "DailyLiveDialog.h"
#include "DailyLiveElement.h"
#include "brel.pb.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewMenu.h"

namespace {

using testsupport::UIDriver;

class DailyLiveDialogEndToEndTest : public testsupport::HomePageTest {
protected:
    DailyLiveDialog* open() {
        engine::CCNode* button = driver.findByMember("m_dailyLiveBtn");
        if (!button || !driver.tap(button)) return nullptr;
        DailyLiveDialog* dialog = nullptr;
        driver.stepUntil([&] { return (dialog = findInScene<DailyLiveDialog>()) != nullptr; }, "the daily activity");
        return dialog;
    }
    // The award box of that award, in the boxes' row.
    DailyLiveAwardBox* box(DailyLiveDialog* dialog, int awardId) {
        return findUnder<DailyLiveAwardBox>(
            dialog, [awardId](DailyLiveAwardBox* box) { return box->getBox() && box->getBox()->getTag() == awardId; });
    }
    static std::string label(DailyLiveElement* row, const char* member) {
        return UIDriver::labelText(dynamic_cast<engine::CCNode*>(row->boundMember(member)));
    }
};

TEST_F(DailyLiveDialogEndToEndTest, TheReachedBoxIsTakenOnceAndARowLeadsToItsScreen) {
    EXPECT_EQ(world.world().state<brel::S2C_GetDailyLive>().active_point(), 20u);
    EXPECT_GT(receivedCount(brel::ID_C2S_GetDailyLive), 0u);
    // The day's record of the login burst may come a few frames after the home page shows.
    ASSERT_TRUE(driver.stepUntil([] { return DailyLiveDataManager::getInstance()->getFinishCount(1) == 2u; },
                                 "the day's record"))
        << driver.lastError();
    DailyLiveDialog* dialog = open();
    ASSERT_NE(dialog, nullptr) << driver.lastError();
    EXPECT_NE(driver.findByText("Activity points: 20/110"), nullptr);
    auto* list = dynamic_cast<CCTableViewExt*>(dialog->boundMember("m_pContentView"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_uRowCount, 5u);
    auto* first = dynamic_cast<DailyLiveElement*>(list->cellAtIndex(0));
    auto* second = dynamic_cast<DailyLiveElement*>(list->cellAtIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(label(first, "m_pName"), "Strengthen a card");
    EXPECT_EQ(label(first, "m_pPoint"), "+10");
    EXPECT_EQ(label(first, "m_pCount"), "2/3");
    EXPECT_EQ(label(first, "m_pGoto"), "Go");
    EXPECT_EQ(label(second, "m_pCount"), "0/4");
    EXPECT_TRUE(dynamic_cast<engine::CCNode*>(first->boundMember("m_pBg"))->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::CCNode*>(second->boundMember("m_pBg"))->isVisible());
    DailyLiveAwardBox* reached = box(dialog, 1);
    DailyLiveAwardBox* far = box(dialog, 2);
    ASSERT_NE(reached, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(UIDriver::labelText(far->getPointsLabel()), "60");
    EXPECT_NE(reached->getBox()->getActionByTag(DailyLiveAwardBox::kPulseTag), nullptr);  // it pulses
    EXPECT_EQ(far->getBox()->getActionByTag(DailyLiveAwardBox::kPulseTag), nullptr);
    EXPECT_FALSE(reached->getMark()->isVisible());
    shoot("daily_live_dialog.png");
    for (const testsupport::LayoutFinding& finding : testsupport::LayoutCheck(driver).checkShown("daily_live_dialog"))
        ADD_FAILURE() << finding.line();

    ASSERT_TRUE(driver.tap(far->getBox())) << driver.lastError();
    ASSERT_TRUE(tipShown("Collect 60 points to open this box.")) << driver.lastError();
    EXPECT_EQ(receivedCount(brel::ID_C2S_GetDailyLiveAward), 0u);

    ASSERT_TRUE(driver.tap(reached->getBox())) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetDailyLiveAward>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_GetDailyLiveAward>().front().daily_award_id(), 1u);
    ASSERT_TRUE(tipShown("You got: 50 Gold ")) << driver.lastError();
    // The boxes are rebuilt: the first one is taken, grey and still.
    reached = box(dialog, 1);
    ASSERT_NE(reached, nullptr);
    EXPECT_TRUE(reached->getMark()->isVisible());
    EXPECT_EQ(reached->getBox()->getActionByTag(DailyLiveAwardBox::kPulseTag), nullptr);
    // The mark stands on the box clear of the word the box's picture writes in its middle.
    const engine::CCRect boxArea = driver.pixelRectOnWindow(reached->getBox());
    const engine::CCRect mark = driver.pixelRectOnWindow(reached->getMark());
    const engine::CCRect word((boxArea.getMinX() + boxArea.getMaxX()) / 2 - boxArea.size.width / 4,
                              (boxArea.getMinY() + boxArea.getMaxY()) / 2 - boxArea.size.height / 5,
                              boxArea.size.width / 2, boxArea.size.height * 2 / 5);
    EXPECT_FALSE(mark.intersectsRect(word)) << "the mark over the box's word";
    EXPECT_TRUE(boxArea.containsPoint(
        engine::CCPoint((mark.getMinX() + mark.getMaxX()) / 2, (mark.getMinY() + mark.getMaxY()) / 2)))
        << "the mark beside its box";
    shoot("daily_live_dialog_taken.png");
    ASSERT_TRUE(driver.tap(reached->getBox())) << driver.lastError();
    ASSERT_TRUE(tipShown("This box is taken already.")) << driver.lastError();
    EXPECT_EQ(receivedCount(brel::ID_C2S_GetDailyLiveAward), 1u);

    // The money-tree row leads to the activity hub.
    auto* tree = dynamic_cast<DailyLiveElement*>(list->cellAtIndex(2));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getType(), 10);
    ASSERT_NE(tree->getGotoMenu(), nullptr);
    auto* go = dynamic_cast<engine::CCMenuItem*>(tree->getGotoMenu()->getChildren()->objectAtIndex(0));
    ASSERT_TRUE(driver.tap(go)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "activitypage"; }, "the activity hub", 1200))
        << driver.lastError();
}

}  // namespace

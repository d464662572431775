// The clan's posts as the master changes them: from the operations dialog to the appointment page,
// a captain's post filled from the candidate list, a captain sent back to the ranks, and the
// mastership handed to the vice master, after which the player is vice master: the clan's page
// names the new master, a second hand-over is refused and posts are still filled.
#include "SeptEndToEndFixture.h"

#include "AppointMemberItem.h"
#include "OperateSeptDialog.h"
#include "SeptAppointMemberListPage.h"
#include "SeptAppointPage.h"
#include "SeptMemberInfo.h"

namespace {

using namespace septtest;

class SeptAppointEndToEndTest : public SeptEndToEndFixture {
protected:
    SeptAppointPage* page() { return showing<SeptAppointPage>(); }
    CCNode* cellButtons(int position) {
        CCNode* cell = page() ? page()->getCell(position) : nullptr;
        return cell ? cell->getChildByTag(SeptAppointPage::kButtonsTag) : nullptr;
    }
    // The button the cell shows, or kNoButton.
    int shownButton(int position) {
        CCNode* buttons = cellButtons(position);
        if (!buttons || !buttons->isVisible()) return SeptAppointPage::kNoButton;
        for (int tag : {SeptAppointPage::kChangeMasterTag, SeptAppointPage::kAppointTag, SeptAppointPage::kDismissTag})
            if (CCNode* button = buttons->getChildByTag(tag); button && button->isVisible()) return tag;
        return SeptAppointPage::kNoButton;
    }
    std::string holderName(int position) {
        CCNode* cell = page() ? page()->getCell(position) : nullptr;
        return cell ? UIDriver::labelText(cell->getChildByTag(SeptAppointPage::kNameTag)) : "?";
    }
    std::string holderLevel(int position) {
        CCNode* cell = page() ? page()->getCell(position) : nullptr;
        return cell ? UIDriver::labelText(cell->getChildByTag(SeptAppointPage::kLevelTag)) : "?";
    }
    bool tapCellButton(int position, int tag) {
        CCNode* buttons = cellButtons(position);
        return buttons && driver.tap(buttons->getChildByTag(tag)) && driver.step(2);
    }
    bool awaitHolder(int position, const std::string& name) {
        return driver.stepUntil([&] { return holderName(position) == name; }, "post " + std::to_string(position));
    }
    bool openFromOperations(const char* button, const std::string& master = "Aldric") {
        return press("m_pOperateSeptBtn") && driver.stepUntil([&] { return showing<OperateSeptDialog>(); }, "ops") &&
               press(button) && awaitScene("sept_appoint_page") && awaitHolder(1, master);
    }
    template <class Request>
    std::vector<Request> requests(uint32_t command) {
        std::vector<Request> found;
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        for (const devserver::Frame& frame : world.server().game().received()) {
            if (frame.command != command) continue;
            found.emplace_back();
            found.back().ParseFromString(frame.body);
        }
        return found;
    }
};

TEST_F(SeptAppointEndToEndTest, TheMasterFillsAPostDismissesACaptainAndHandsOverTheClan) {
    enterHome(false);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(openFromOperations("m_pAdjustPositionBtn")) << driver.lastError();
    EXPECT_FALSE(page()->isMasterChangeMode());

    // The master's own post offers nothing, held posts their dismissal, empty posts an appointment;
    // a holder's level is told as a level, an empty post tells none.
    const std::vector<std::string> holders = {"Aldric", "Brenna", "Gareth", "", "Edwin", "", "", ""};
    const std::vector<std::string> levels = {"LV 40", "LV 10", "LV 9", "", "LV 8", "", "", ""};
    const std::vector<int> buttons = {SeptAppointPage::kNoButton,   SeptAppointPage::kDismissTag,
                                      SeptAppointPage::kDismissTag, SeptAppointPage::kAppointTag,
                                      SeptAppointPage::kDismissTag, SeptAppointPage::kAppointTag,
                                      SeptAppointPage::kAppointTag, SeptAppointPage::kAppointTag};
    for (int position = 1; position <= SeptAppointPage::kPosts; ++position) {
        EXPECT_EQ(holderName(position), holders[position - 1]) << "post " << position;
        EXPECT_EQ(holderLevel(position), levels[position - 1]) << "post " << position;
        EXPECT_EQ(shownButton(position), buttons[position - 1]) << "post " << position;
    }
    ASSERT_TRUE(shoot("sept_appoint_page")) << driver.lastError();

    // The second captain's post: the candidates are the two ordinary members, more exploit first.
    ASSERT_TRUE(tapCellButton(6, SeptAppointPage::kAppointTag)) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_appoint_list_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Fenna    LV 9")) << driver.lastError();
    EXPECT_EQ(showing<SeptAppointMemberListPage>()->getTargetPosition(), 6);
    EXPECT_EQ(showing<SeptAppointMemberListPage>()->getTableView()->m_uRowCount, 2u);
    EXPECT_NE(driver.findByText("Dara    LV 6"), nullptr);
    EXPECT_EQ(driver.findByText("Edwin    LV 8"), nullptr);
    ASSERT_TRUE(shoot("sept_appoint_list_page")) << driver.lastError();
    auto* first = dynamic_cast<AppointMemberItem*>(findBelow(driver.runningScene(), [](CCNode* node) {
        auto* item = dynamic_cast<AppointMemberItem*>(node);
        return item && item->getRowIndex() == 0;
    }));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRoleId(), 20005u);
    ASSERT_TRUE(driver.tap(findBelow(first, [](CCNode* node) { return dynamic_cast<CCMenuItem*>(node) != nullptr; })))
        << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_SetPosition)) << driver.lastError();
    const auto appointed = requests<brel::C2S_SetPosition>(brel::ID_C2S_SetPosition);
    EXPECT_EQ(appointed.front().id(), 20005u);
    EXPECT_EQ(appointed.front().pos(), 6u);
    ASSERT_TRUE(awaitScene("sept_appoint_page")) << driver.lastError();
    ASSERT_TRUE(awaitHolder(6, "Fenna")) << driver.lastError();
    EXPECT_EQ(shownButton(6), SeptAppointPage::kDismissTag);

    // Edwin back to the ranks, after the question naming him and the rank he returns to.
    ASSERT_TRUE(tapCellButton(5, SeptAppointPage::kDismissTag)) << driver.lastError();
    ASSERT_TRUE(awaitText("Appoint Edwin as Member?")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_ResetPosition), 0u);
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ResetPosition)) << driver.lastError();
    EXPECT_EQ(requests<brel::C2S_ResetPosition>(brel::ID_C2S_ResetPosition).front().id(), 20004u);
    ASSERT_TRUE(awaitText("The post is filled anew.")) << driver.lastError();
    ASSERT_TRUE(awaitHolder(5, "")) << driver.lastError();
    EXPECT_EQ(shownButton(5), SeptAppointPage::kAppointTag);

    // The mastership: every holder but the master may take it; Brenna does.
    ASSERT_TRUE(press("m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(openFromOperations("m_pChangeMasterBtn")) << driver.lastError();
    EXPECT_TRUE(page()->isMasterChangeMode());
    ASSERT_TRUE(awaitHolder(6, "Fenna")) << driver.lastError();
    EXPECT_EQ(shownButton(1), SeptAppointPage::kNoButton);
    EXPECT_EQ(shownButton(4), SeptAppointPage::kNoButton);
    EXPECT_EQ(shownButton(2), SeptAppointPage::kChangeMasterTag);
    EXPECT_EQ(shownButton(6), SeptAppointPage::kChangeMasterTag);
    ASSERT_TRUE(tapCellButton(2, SeptAppointPage::kChangeMasterTag)) << driver.lastError();
    ASSERT_TRUE(awaitText("Hand the mastership of the clan to this member?")) << driver.lastError();
    ASSERT_TRUE(shoot("sept_appoint_change_master")) << driver.lastError();
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ChangeMaster)) << driver.lastError();
    EXPECT_EQ(requests<brel::C2S_ChangeMaster>(brel::ID_C2S_ChangeMaster).front().id(), 20001u);
    ASSERT_TRUE(awaitHolder(1, "Brenna")) << driver.lastError();
    EXPECT_EQ(holderName(2), "Aldric");

    // The vice master may no longer hand the clan over: the world refuses, naming the post's rights.
    ASSERT_TRUE(tapCellButton(2, SeptAppointPage::kChangeMasterTag)) << driver.lastError();
    ASSERT_TRUE(awaitText("Hand the mastership of the clan to this member?")) << driver.lastError();
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ChangeMaster, 2)) << driver.lastError();
    ASSERT_TRUE(awaitText("Your post does not allow that.")) << driver.lastError();
    EXPECT_EQ(holderName(1), "Brenna");

    // The clan's page names the new master and the player as vice master.
    ASSERT_TRUE(press("m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return label("m_pLabelMasterName") == "Brenna"; }, "the new master"))
        << driver.lastError();
    EXPECT_EQ(label("m_pLabelSecondMasterName"), "Aldric");

    // A vice master still fills posts: Dara takes the captain's post Edwin left.
    ASSERT_TRUE(openFromOperations("m_pAdjustPositionBtn", "Brenna")) << driver.lastError();
    ASSERT_TRUE(tapCellButton(5, SeptAppointPage::kAppointTag)) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_appoint_list_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Dara    LV 6")) << driver.lastError();
    CCNode* dara = findBelow(driver.runningScene(), [](CCNode* node) {
        auto* item = dynamic_cast<AppointMemberItem*>(node);
        return item && item->getRoleId() == 20003u;
    });
    ASSERT_NE(dara, nullptr);
    ASSERT_TRUE(driver.tap(findBelow(dara, [](CCNode* node) { return dynamic_cast<CCMenuItem*>(node) != nullptr; })))
        << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_SetPosition, 2)) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_appoint_page")) << driver.lastError();
    ASSERT_TRUE(awaitHolder(5, "Dara")) << driver.lastError();
}

}  // namespace

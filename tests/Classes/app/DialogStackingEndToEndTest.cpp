// Dialogs opened from dialogs, on the home page of the assembled client: whatever opens a dialog
// while another is open, the later one is drawn over the earlier one, whose middle its mask then
// covers, and both dim the main menu's bar.
#include "ComPurchaseDialog.h"
#include "FirstChargeDialog.h"
#include "FreewarControls.h"
#include "FriendLineupDialog.h"
#include "LeaveMessageDialog.h"
#include "MakeFriendDialog.h"
#include "PreviewResult.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/SceneCrawlerView.h"
#include "tools/CCDialog.h"
#include "tools/CCDialogStack.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

// The demo world's arena neighbour, whose line-up and messages the openers ask for.
const uint32_t kRankedRole = 10003;
// The shortage dialog of stamina, opened first under the others.
const int kPhysicalShortage = 2;

// An opener the game calls from a dialog: it shows its dialog, or returns null.
using Opener = std::function<CCDialog*()>;

struct StackingCase {
    const char* name;
    Opener opener;
};

void PrintTo(const StackingCase& row, std::ostream* out) { *out << row.name; }

CCDialog* firstChargeOffer() { return FirstChargeDialog::open(); }
CCDialog* staminaShortage() {
    ComPurchaseDialog* dialog = ComPurchaseDialog::create(kPhysicalShortage);
    return dialog && dialog->show() ? dialog : nullptr;
}

const StackingCase kCases[] = {
    {"ranked_lineup", [] { return static_cast<CCDialog*>(FriendLineupDialog::openForRankedPlayer(kRankedRole)); }},
    {"leave_message", [] { return static_cast<CCDialog*>(LeaveMessageDialog::openOverPage(kRankedRole)); }},
    {"make_friend", [] { return static_cast<CCDialog*>(MakeFriendDialog::open(kRankedRole, "Hello")); }},
    {"battle_preview", [] { return static_cast<CCDialog*>(PreviewResult::showForPreviewRole()); }},
    {"shield_offer",
     [] {
         FreewarControls::offerShield();
         return CCDialogStack::sharedDialogStack()->dialogAtIndex(0);
     }},
    {"first_charge", firstChargeOffer},
};

class DialogStackingEndToEndTest : public testsupport::HomePageTest,
                                   public ::testing::WithParamInterface<StackingCase> {
protected:
    // A dialog of another kind than the one the case opens, open on the home page.
    CCDialog* openLowerDialog() {
        const bool shortage = std::string(GetParam().name) != "shield_offer";
        CCDialog* lower = shortage ? staminaShortage() : firstChargeOffer();
        return lower && driver.step(30) ? lower : nullptr;
    }
};

TEST_P(DialogStackingEndToEndTest, TheDialogOpenedLastIsDrawnOverTheOneOpenedBefore) {
    engine::CCNode* home = driver.findByMember("m_pHomeBtn");
    ASSERT_NE(home, nullptr);
    const int homeBright = driver.brightnessAt(home);
    ASSERT_GT(homeBright, 0);

    CCDialog* lower = openLowerDialog();
    ASSERT_NE(lower, nullptr) << driver.lastError();
    EXPECT_LT(driver.brightnessAt(home), homeBright * 3 / 4) << "the first dialog dims the main menu's bar";
    const int lowerShown = driver.brightnessAt(lower->getRootNode());

    CCDialog* upper = GetParam().opener();
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(upper, lower);
    ASSERT_TRUE(driver.step(30)) << driver.lastError();
    EXPECT_EQ(CCDialogStack::sharedDialogStack()->dialogAtIndex(0), upper);
    EXPECT_EQ(testsupport::SceneCrawlerView::topDialog(driver.runningScene()), upper)
        << "the dialog opened last is drawn over the one it was opened from";
    EXPECT_NE(driver.brightnessAt(lower->getRootNode()), lowerShown) << "the later dialog covers the earlier one";
    EXPECT_LT(driver.brightnessAt(home), homeBright * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Openers, DialogStackingEndToEndTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StackingCase>& info) { return info.param.name; });

}  // namespace

// Every dialog a page opens, reached as a player reaches it: on the home page and on every page it
// opens, each button is tapped in turn, and each kind of dialog a tap opens is checked by the
// layout check on its own (no text or buttons over one another, off the screen, wider than their
// box or unreadable, no sprite without its image) and pictured in the build's screenshots/dialogs/
// with the check's report beside them; each is closed by the Escape key where it shows a close or
// back control. The pages are split in groups, each started afresh. The
// dialogs no button opens are reached the way a player meets them.
#include <iterator>

#include "NetworkBrokenDialog.h"
#include "Statistic.h"
#include "UIKit/UIWindowInput.h"
#include "testsupport/ClientScenes.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/LayoutCheckDialogs.h"
#include "testsupport/LayoutCheckPages.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "testsupport/TestPaths.h"
#include "tools/CCDialog.h"
#include "tools/CCDialogStack.h"

#include <string>
#include <vector>

namespace {

const int kFramesToSettle = 120;

class EveryDialogEndToEndTest : public testsupport::HomePageTest, public ::testing::WithParamInterface<int> {
protected:
    // Back to the page a tap left: to the home page as a player goes, by the main menu's home
    // button once the page it left for has settled (its requests answered, its images in); to
    // another page, or when that button does not lead home, by opening it again.
    // The dialog on top of the dialogs, when it is of this class.
    template <class Dialog>
    Dialog* topDialog() {
        return dynamic_cast<Dialog*>(CCDialogStack::sharedDialogStack()->dialogAtIndex(0));
    }
    void checkDialog(testsupport::LayoutCheck& layout, const std::string& shot) {
        ASSERT_TRUE(driver.step(30));
        CCDialog* dialog = CCDialogStack::sharedDialogStack()->dialogAtIndex(0);
        ASSERT_TRUE(driver.saveFrame(shot)) << driver.lastError();
        layout.checkUnder(dialog, "homepage " + std::filesystem::path(shot).stem().string());
    }
    bool goBack(const std::string& page) {
        engine::CCNode* home = driver.findByMember("m_pHomeBtn");
        if (page == "homepage" && home && testsupport::UIDriver::isShown(home) && driver.step(kFramesToSettle) &&
            driver.tap(home) &&
            driver.stepUntil([&] { return scene() == page && mainLayer<engine::CCLayer>(); }, "the home page"))
            return driver.step(30);
        return testsupport::openPage(driver, page);
    }
};

// The group of the registry's pages this test walks: one page of every `kGroups`, from the
// parameter on; group 0 starts on the home page itself.
const int kGroups = 4;

std::vector<std::string> pagesOfGroup(int group) {
    std::vector<std::string> pages;
    if (group == 0) pages.push_back("homepage");
    for (unsigned i = 0; i < std::size(testsupport::kClientScenes); ++i) {
        const std::string name = testsupport::kClientScenes[i].name;
        if (testsupport::scenesOnlyOnAPlayersPath().count(name) || name == "homepage") continue;
        if (int(i) % kGroups == group) pages.push_back(name);
    }
    return pages;
}

TEST_P(EveryDialogEndToEndTest, EachDialogAPageOpensIsLaidOutCleanly) {
    const std::string gallery = TestPaths::binaryDir() + "/screenshots/dialogs";
    std::filesystem::create_directories(gallery);
    testsupport::LayoutCheck layout(driver);
    testsupport::LayoutCheckDialogs dialogs(driver, layout, gallery);
    for (const std::string& page : pagesOfGroup(GetParam())) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(testsupport::openPage(driver, page)) << driver.lastError();
        EXPECT_TRUE(dialogs.sweep(page, [&] { return goBack(page); })) << driver.lastError();
    }
    for (const testsupport::LayoutFinding& finding : layout.findings()) ADD_FAILURE() << finding.line();
    for (const std::string& dialog : dialogs.escape().leftOpen()) ADD_FAILURE() << dialog;
    EXPECT_TRUE(layout.writeReport(gallery + "/layout-report-" + std::to_string(GetParam()) + ".txt"));
}

// The dialogs that no button of a page opens: the player's numbers, opened by a tap on the
// information bar, and the network-broken dialog, which a dropped connection brings up.
TEST_F(EveryDialogEndToEndTest, TheStatisticsAndTheNetworkBrokenDialogsAreLaidOutCleanly) {
    const std::string gallery = TestPaths::binaryDir() + "/screenshots/dialogs";
    std::filesystem::create_directories(gallery);
    testsupport::LayoutCheck layout(driver);
    ASSERT_TRUE(driver.step(30));
    engine::CCNode* level = driver.findByMember("lv");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(driver.tap(level->getParent())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return topDialog<Statistic>(); }, "the statistics")) << driver.lastError();
    checkDialog(layout, gallery + "/homepage-Statistic.png");
    // Escape presses its quit button.
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return !topDialog<Statistic>(); }, "the statistics closed by Escape"))
        << driver.lastError();

    world.server().game().setDropAfter(1);
    ASSERT_TRUE(driver.stepUntil([&] { return topDialog<NetworkBrokenDialog>(); }, "the network-broken dialog", 2000))
        << driver.lastError();
    world.server().game().setDropAfter(0);
    checkDialog(layout, gallery + "/homepage-NetworkBrokenDialog.png");
    for (const testsupport::LayoutFinding& finding : layout.findings()) ADD_FAILURE() << finding.line();
}

INSTANTIATE_TEST_SUITE_P(PageGroups, EveryDialogEndToEndTest, ::testing::Range(0, kGroups));

}  // namespace

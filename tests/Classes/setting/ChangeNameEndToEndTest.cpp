// The rename dialog over the home page, opened with a rename item the player holds as the item-use
// flows open it: the name is checked on the device, sent as typed with the item, a name the server
// refuses leaves the dialog open with its error, and an accepted one renames the role.
#include <gtest/gtest.h>

#include "ChangeNameDialog.h"
#include "DataManager.h"
#include "HomePage.h"
#include "UIKit/UIResponder.h"
#include "brel.pb.h"
#include "testsupport/HomePageTest.h"
#include "tools/CCBOwner.h"
#include "tools/CCEditBoxExt.h"

#include <filesystem>
#include <string>

namespace {

using namespace engine;

// The demo player's last item of its stack.
const uint32_t kRenameItem = 23;

class ChangeNameEndToEndTest : public testsupport::HomePageTest {
protected:
    bool typeName(ChangeNameDialog* dialog, const std::string& name) {
        CCEditBoxExt* box = dialog->getEditBox();
        box->setText("");
        if (!driver.tap(box)) return false;
        for (char key : name) driver.type(std::string(1, key));
        if (UIResponder* field = UIResponder::firstResponder()) field->resignFirstResponder();
        return driver.step(2);
    }
    bool tapIn(ChangeNameDialog* dialog, const char* member) {
        return driver.tap(dynamic_cast<CCNode*>(dialog->getCCBOwner()->getMemberVariable(member)));
    }
};

TEST_F(ChangeNameEndToEndTest, ANameIsSentAsTypedAndATakenOneIsRefused) {
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<HomePage>() != nullptr; }, "the home page"))
        << driver.lastError();
    EXPECT_EQ(nullptr, ChangeNameDialog::showWithItem(99)) << "an item the player does not hold";
    ChangeNameDialog* dialog = ChangeNameDialog::showWithItem(kRenameItem);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(driver.step(15));  // the pop-up animation

    ASSERT_TRUE(tapIn(dialog, "m_pConfirmBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("Please enter a name")) << driver.lastError();
    ASSERT_TRUE(typeName(dialog, "Lancelot")) << driver.lastError();
    ASSERT_TRUE(tapIn(dialog, "m_pConfirmBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("A name has at most 6 characters")) << driver.lastError();
    EXPECT_TRUE(received<brel::C2S_ChangeName>().empty());

    // A friend's name is taken: the server's refusal shows and the dialog stays with the name.
    ASSERT_TRUE(typeName(dialog, "Brenna")) << driver.lastError();
    ASSERT_TRUE(tapIn(dialog, "m_pConfirmBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("That name is taken.")) << driver.lastError();
    ASSERT_EQ(1u, received<brel::C2S_ChangeName>().size());
    EXPECT_EQ(dialog, findNode<ChangeNameDialog>());
    EXPECT_EQ("Brenna", std::string(dialog->getEditBox()->getText()));

    const std::string name = "<b>%s";
    ASSERT_TRUE(typeName(dialog, name)) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(home.file("shots/changename.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/changename.png")));
    ASSERT_TRUE(tapIn(dialog, "m_pConfirmBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("Your knight has a new name.")) << driver.lastError();
    const brel::C2S_ChangeName sent = received<brel::C2S_ChangeName>().back();
    EXPECT_EQ(kRenameItem, sent.item_id());
    EXPECT_EQ(name, sent.name());
    EXPECT_EQ(nullptr, findNode<ChangeNameDialog>());
    EXPECT_TRUE(
        driver.stepUntil([&] { return DataManager::getInstance()->getRoleInfo().name == name; }, "the role renamed"))
        << driver.lastError();
    EXPECT_EQ(nullptr, ChangeNameDialog::showWithItem(kRenameItem)) << "the item was used up";
}

}  // namespace

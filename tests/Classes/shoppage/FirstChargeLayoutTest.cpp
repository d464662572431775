// The first-charge offer read from a layout whose nodes are not all of their members' classes: each
// such node is told by name and left out, and the offer is made with the rest.
#include <gtest/gtest.h>

#include "FirstChargeDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/MemberLayoutTest.h"

#include <string>

namespace {

using namespace engine;

using ccbtest::ownerMember;

class FirstChargeLayoutTest : public testsupport::MemberLayoutTest {};

TEST_F(FirstChargeLayoutTest, ANodeOfAnotherClassIsToldAndLeftOut) {
    ccbwriter::Document layout;
    layout.root.className = "CCLayer";
    // The picture is a plain node and the second caption a layer; the second reward is a sprite and
    // the first caption a label, as they should be.
    layout.root.children = {ownerMember("CCNode", "m_pCell1"), ownerMember("CCSprite", "m_pCell2"),
                            ownerMember("CCLabelTTF", "m_pLabelCell1"), ownerMember("CCLayer", "m_pLabelCell2")};
    const std::string file = dir.file("first_charge.ccbi");
    ASSERT_TRUE(ccbwriter::writeFile(layout, file));

    testing::internal::CaptureStderr();
    FirstChargeDialog* dialog = FirstChargeDialog::createWithCCBI(file.c_str());
    const std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_NE(dialog, nullptr) << logged;
    for (const char* name : {"m_pCell1", "m_pLabelCell2"})
        EXPECT_NE(logged.find(std::string("FirstChargeDialog::onAssignCCBMemberVariable: ") + name +
                              " is not of the member's class"),
                  std::string::npos)
            << name << "\n"
            << logged;
    EXPECT_EQ(dialog->getCell(0), nullptr);
    EXPECT_EQ(dialog->getCellLabel(1), nullptr);
    ASSERT_NE(dialog->getCell(1), nullptr);
    ASSERT_NE(dialog->getCellLabel(0), nullptr);
    EXPECT_EQ(dialog->getCell(1)->getParent(), dialog->getRootNode());
}

}  // namespace

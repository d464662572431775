// The bag expansion's confirmation: enough gold sends the expansion and closes it; too little opens
// the gold shortage dialog over it and leaves it open.
#include <gtest/gtest.h>

#include <vector>

#include "DataManager.h"
#include "ExpandBagDialog.h"
#include "RoleInfo.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/DemoSceneTest.h"
#include "testsupport/RecordingCommonUi.h"
#include "tools/CCBOwner.h"

using namespace engine;

namespace {

class ExpandBagConfirmTest : public testsupport::DemoSceneTest {
protected:
    void TearDown() override {
        DataManager::getInstance()->getRoleInfo() = RoleInfo();
        DemoSceneTest::TearDown();
    }
};

TEST_F(ExpandBagConfirmTest, TooLittleGoldOpensTheGoldShortageDialogAndKeepsTheConfirmation) {
    struct Case {
        int gold;
        std::vector<int> purchases;
        bool stays;
    };
    const Case cases[] = {{ExpandBagDialog::kExpandCost - 1, {4}, true}, {ExpandBagDialog::kExpandCost, {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        testsupport::RecordingCommonUi ui;
        RoleInfo& role = DataManager::getInstance()->getRoleInfo();
        role.gold = c.gold;
        role.max_card_size = 300;
        ExpandBagDialog* confirm = ExpandBagDialog::createWithCCBI(ExpandBagDialog::confirmFile());
        ASSERT_NE(confirm, nullptr);
        confirm->showWithMode(1);
        ASSERT_NE(confirm->getParent(), nullptr);
        CCMenuItem* button = dynamic_cast<CCMenuItem*>(confirm->getCCBOwner()->getMemberVariable("m_pConfirmBtn"));
        ASSERT_NE(button, nullptr);
        button->activate();
        EXPECT_EQ(ui.purchases, c.purchases);
        EXPECT_EQ(confirm->getParent() != nullptr, c.stays);
        if (c.stays) confirm->removeFromParentAndCleanup(true);
    }
}

}  // namespace

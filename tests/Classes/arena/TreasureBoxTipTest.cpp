#include <gtest/gtest.h>

#include <string>

#include "AreanAwardConfigTable.h"
#include "TreasureBoxTip.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/TipDialogTest.h"

using namespace engine;

namespace {

using TreasureBoxTipTest = testsupport::TipDialogTest;

TEST_F(TreasureBoxTipTest, TreasureBoxShowsTheAwardAndMovesItsIcon) {
    TreasureBoxTip* tip = TreasureBoxTip::createWithCCBI(BaseTipDialog::itemInfoFile());
    ASSERT_NE(tip, nullptr);
    qorv::ArenaAwardCfg award;
    award.name = "Bronze box";
    award.comment = "Ranks 11-50";
    tip->setAward(&award);
    tip->setAward(nullptr);
    EXPECT_EQ(std::string(tip->getNameLabel()->getString()), "Bronze box");
    EXPECT_EQ(std::string(tip->getDescLabel()->getString()), "Ranks 11-50");
    EXPECT_TRUE(showsFrame(tip->getIconSprite(), "arena_wealth_box.png"));
    const CCPoint before = tip->getIconPosition();
    tip->setIconPosition(CCPoint(before.x, before.y - 15));
    EXPECT_FLOAT_EQ(tip->getIconPosition().y, before.y - 15);
}

}  // namespace

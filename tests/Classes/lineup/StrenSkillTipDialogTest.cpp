#include <gtest/gtest.h>

#include <string>

#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "StrenSkillTipDialog.h"
#include "StrengthenSkillConfig.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/TempTable.h"
#include "testsupport/TipDialogTest.h"

using namespace engine;

namespace {

using StrenSkillTipDialogTest = testsupport::TipDialogTest;

TEST_F(StrenSkillTipDialogTest, StrengthenSkillsShowTheirNamesOrEmptyLines) {
    loadTempTable({{{"id", "301"}, {"name", "Iron Will"}}, {{"id", "302"}, {"name", "Swift Blade"}}},
                  [](const std::string& path) { return StrengthenSkillConfig::getInstance()->load(path); });
    StrenSkillTipDialog* tip = StrenSkillTipDialog::createWithCCBI(StrenSkillTipDialog::layoutFile());
    ASSERT_NE(tip, nullptr);
    HeroCfg hero;
    hero.stren_skill_1 = 301;
    hero.stren_skill_2 = 0;
    hero.stren_skill_3 = 302;
    CardInfo card;
    card.cfg = &hero;
    tip->setCard(&card);
    card.cfg = nullptr;
    EXPECT_EQ(std::string(tip->getSkillLabel(1)->getString()), "Iron Will");
    EXPECT_EQ(std::string(tip->getSkillLabel(2)->getString()), "");
    EXPECT_EQ(std::string(tip->getSkillLabel(3)->getString()), "Swift Blade");
}

TEST_F(StrenSkillTipDialogTest, TheItemInformationLayoutGivesNoSkillTip) {
    EXPECT_EQ(StrenSkillTipDialog::createWithCCBI(BaseTipDialog::itemInfoFile()), nullptr) << "no skill lines";
}

}  // namespace

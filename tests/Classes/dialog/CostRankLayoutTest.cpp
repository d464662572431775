// The spending rank's dialog and row on layouts whose members are of the wrong class: each such
// member is logged by name and left unbound, and the dialog and the row are made without it
// instead of stopping the client.
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CostRankDataManager.h"
#include "CostRankDialog.h"
#include "CostRankItem.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/MemberLayoutTest.h"
#include "tools/CCTableViewExt.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

using ccbtest::ownerMember;

class CostRankLayoutTest : public testsupport::MemberLayoutTest {
protected:
    void SetUp() override {
        MemberLayoutTest::SetUp();
        CostRankDataManager::getInstance()->clear();
    }
};

TEST_F(CostRankLayoutTest, ADialogWhoseTableIsNoTableIsMadeWithoutItAndNotShown) {
    const std::string file = layout("cost_rank_dialog.ccbi", {ownerMember("CCSprite", "m_pTableViewExt")});
    testing::internal::CaptureStderr();
    CostRankDialog* dialog = CostRankDialog::createWithCCBI(file.c_str());
    const std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(logged.find("CostRankDialog::onAssignCCBMemberVariable: m_pTableViewExt is not of the member's class"),
              std::string::npos)
        << logged;
    EXPECT_EQ(dialog->getTableView(), nullptr);
    EXPECT_FALSE(dialog->setupTableView());
}

TEST_F(CostRankLayoutTest, ARowShowsTheMembersOfTheirClassAndLeavesTheMistypedOnesOut) {
    // The name is a sprite and the background a layer; the place and the gold are what they should be.
    const std::string file =
        layout("cost_rank_item.ccbi", {ownerMember("CCSprite", "m_pLabelName"), ownerMember("CCLayer", "m_pSpriteBG"),
                                       ownerMember("CCSprite", "m_pSpriteRank")});
    testing::internal::CaptureStderr();
    CostRankItem* item = CostRankItem::createWithCCBI(file.c_str());
    const std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_NE(item, nullptr);
    for (const char* member : {"m_pLabelName", "m_pSpriteBG"})
        EXPECT_NE(logged.find(std::string("CostRankItem::onAssignCCBMemberVariable: ") + member +
                              " is not of the member's class"),
                  std::string::npos)
            << member << "\n"
            << logged;
    EXPECT_EQ(item->getNameLabel(), nullptr);
    EXPECT_EQ(item->getBackground(), nullptr);
    ASSERT_NE(item->getRankSprite(), nullptr);

    // A row without its entry still takes its place; one with a place beyond the third shows the number.
    CCTableViewExt* table = CCTableViewExt::create();
    table->m_uRowCount = 5;
    item->updateItem(table, 0);
    item->setRank(4);
    EXPECT_FALSE(item->getRankSprite()->isVisible());
    ASSERT_NE(item->getRankNumberNode(), nullptr);
    EXPECT_TRUE(item->getRankNumberNode()->isVisible());
}

}  // namespace

// The member table as a cell uses it that reads its layout again, or another layout into itself:
// a row bound a second time lets go of its last node, a node of another class leaves the row as it
// was, and unbinding every row lets go of every node and empties the members.
#include <gtest/gtest.h>

#include "MemberTable.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/MemberLayoutTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

// What a list row holds: two members of its own and one of a row object it shares.
struct Row {
    CCSprite* m_pSpriteIcon = nullptr;
    CCLayer* m_pPanel = nullptr;
    CCSprite* m_pSpriteFlag = nullptr;
    std::vector<PageMember> shared() { return {{"m_pSpriteFlag", &m_pSpriteFlag}}; }
};

class MemberTableTest : public testsupport::MemberLayoutTest {
protected:
    // A node the test holds once, as a layout's tree holds it.
    template <class Node>
    Node* held() {
        CCPoolManager::sharedPoolManager()->push();
        Node* node = Node::create();
        node->retain();
        CCPoolManager::sharedPoolManager()->pop();
        return node;
    }

    Row row;
};

TEST_F(MemberTableTest, ARowBoundAgainLetsGoOfItsLastNode) {
    CCSprite* first = held<CCSprite>();
    CCSprite* second = held<CCSprite>();
    {
        MemberTable table("Row", {{"m_pSpriteIcon", &row.m_pSpriteIcon}});
        ASSERT_TRUE(table.bind("m_pSpriteIcon", first));
        EXPECT_EQ(first->retainCount(), 2u);
        ASSERT_TRUE(table.bind("m_pSpriteIcon", second));
        EXPECT_EQ(row.m_pSpriteIcon, second);
        EXPECT_EQ(first->retainCount(), 1u);
        EXPECT_EQ(second->retainCount(), 2u);
        // The same node bound again is held once.
        ASSERT_TRUE(table.bind("m_pSpriteIcon", second));
        EXPECT_EQ(second->retainCount(), 2u);
    }
    EXPECT_EQ(second->retainCount(), 1u);
    first->release();
    second->release();
}

TEST_F(MemberTableTest, ANodeOfAnotherClassOrAnUnknownNameIsRefusedAndTheRowKeepsItsNode) {
    CCSprite* icon = held<CCSprite>();
    CCLayer* layer = held<CCLayer>();
    {
        MemberTable table("Row", {{"m_pSpriteIcon", &row.m_pSpriteIcon}});
        ASSERT_TRUE(table.bind("m_pSpriteIcon", icon));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(table.bind("m_pSpriteIcon", layer));
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find("Row::onAssignCCBMemberVariable: m_pSpriteIcon is not of the member's class"),
                  std::string::npos)
            << logged;
        EXPECT_EQ(row.m_pSpriteIcon, icon);
        EXPECT_EQ(icon->retainCount(), 2u);
        EXPECT_EQ(layer->retainCount(), 1u);
        EXPECT_TRUE(table.allBound("row.ccbi"));
        // A name the table lacks, or none, is refused the same way.
        EXPECT_FALSE(table.bind("m_pNotInTheTable", layer));
        EXPECT_FALSE(table.bind(nullptr, layer));
        EXPECT_EQ(layer->retainCount(), 1u);
    }
    EXPECT_EQ(icon->retainCount(), 1u);
    icon->release();
    layer->release();
}

TEST_F(MemberTableTest, UnbindingEveryRowLetsGoOfTheNodesAndTheRowsBindAgain) {
    CCSprite* icon = held<CCSprite>();
    CCLayer* panel = held<CCLayer>();
    CCSprite* flag = held<CCSprite>();
    MemberTable table("Row", row.shared(),
                      {{"m_pSpriteIcon", &row.m_pSpriteIcon}, PageMember::optional("m_pPanel", &row.m_pPanel)});
    // The shared row object's rows are the table's as much as the owner's own.
    EXPECT_TRUE(table.bind("m_pSpriteFlag", flag));
    EXPECT_TRUE(table.bind("m_pSpriteIcon", icon));
    EXPECT_TRUE(table.bind("m_pPanel", panel));
    EXPECT_EQ(row.m_pSpriteFlag, flag);
    EXPECT_TRUE(table.allBound("row.ccbi"));

    table.unbindAll();
    EXPECT_EQ(row.m_pSpriteIcon, nullptr);
    EXPECT_EQ(row.m_pPanel, nullptr);
    EXPECT_EQ(row.m_pSpriteFlag, nullptr);
    for (CCNode* node : {static_cast<CCNode*>(icon), static_cast<CCNode*>(panel), static_cast<CCNode*>(flag)})
        EXPECT_EQ(node->retainCount(), 1u);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(table.allBound("refresh.ccbi"));
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("Row: refresh.ccbi binds no m_pSpriteIcon"), std::string::npos) << logged;
    EXPECT_NE(logged.find("binds no m_pSpriteFlag"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("m_pPanel"), std::string::npos) << logged;

    // A second unbinding has nothing left to let go of.
    table.unbindAll();
    EXPECT_EQ(icon->retainCount(), 1u);

    EXPECT_TRUE(table.bind("m_pSpriteIcon", icon));
    EXPECT_TRUE(table.bind("m_pSpriteFlag", flag));
    EXPECT_TRUE(table.allBound("row.ccbi"));
    EXPECT_EQ(icon->retainCount(), 2u);
    table.unbindAll();
    icon->release();
    panel->release();
    flag->release();
}

}  // namespace

// The member table on its own: a row bound again holds only the later node, a table emptied for a
// layout read again lets every node go, a node of another class is refused, and the table lets
// what it holds go when it ends.
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "MemberTable.h"
#include "cocoa/CCAutoreleasePool.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/SceneTestSupport.h"

#include <memory>
#include <string>

namespace {

using namespace engine;

// The members of a small row: an icon it cannot do without and a panel it may go without.
struct Row {
    CCSprite* m_pSpriteIcon = nullptr;
    CCLayer* m_pPanel = nullptr;

    std::unique_ptr<MemberTable> table() {
        return std::make_unique<MemberTable>(
            "Row",
            std::vector<PageMember>{{"m_pSpriteIcon", &m_pSpriteIcon}, PageMember::optional("m_pPanel", &m_pPanel)});
    }
};

class MemberTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testsupport::directorWithLaunchView(), nullptr);
        CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }

    // A node held by the test alone, as a layout's tree holds its nodes.
    template <class Node>
    Node* held() {
        Node* node = new Node();
        node->init();
        m_nodes.push_back(node);
        return node;
    }
    ~MemberTableTest() override {
        for (CCNode* node : m_nodes) node->release();
    }

    std::vector<CCNode*> m_nodes;
};

TEST_F(MemberTableTest, ARowBoundAgainHoldsTheLaterNodeOnly) {
    Row row;
    std::unique_ptr<MemberTable> table = row.table();
    CCSprite* first = held<CCSprite>();
    CCSprite* second = held<CCSprite>();
    ASSERT_TRUE(table->bind("m_pSpriteIcon", first));
    EXPECT_EQ(first->retainCount(), 2u);
    ASSERT_TRUE(table->bind("m_pSpriteIcon", second));
    EXPECT_EQ(row.m_pSpriteIcon, second);
    EXPECT_EQ(first->retainCount(), 1u) << "the earlier node is let go";
    EXPECT_EQ(second->retainCount(), 2u);

    // The same node bound twice is held once.
    ASSERT_TRUE(table->bind("m_pSpriteIcon", second));
    EXPECT_EQ(second->retainCount(), 2u);
    table.reset();
    EXPECT_EQ(second->retainCount(), 1u) << "the table lets what it holds go when it ends";
}

TEST_F(MemberTableTest, ATableUnboundForALayoutReadAgainBindsTheNewLayout) {
    Row row;
    std::unique_ptr<MemberTable> table = row.table();
    CCSprite* icon = held<CCSprite>();
    CCLayer* panel = held<CCLayer>();
    ASSERT_TRUE(table->bind("m_pSpriteIcon", icon));
    ASSERT_TRUE(table->bind("m_pPanel", panel));

    table->unbindAll();
    EXPECT_EQ(row.m_pSpriteIcon, nullptr);
    EXPECT_EQ(row.m_pPanel, nullptr) << "a member the new layout leaves out points at nothing of the old one";
    EXPECT_EQ(icon->retainCount(), 1u);
    EXPECT_EQ(panel->retainCount(), 1u);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(table->allBound("row.ccbi"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Row: row.ccbi binds no m_pSpriteIcon"), std::string::npos);

    // The other layout binds only the icon: the row is complete without its panel.
    CCSprite* again = held<CCSprite>();
    ASSERT_TRUE(table->bind("m_pSpriteIcon", again));
    EXPECT_TRUE(table->allBound("row.ccbi"));
    EXPECT_EQ(row.m_pSpriteIcon, again);
    EXPECT_EQ(row.m_pPanel, nullptr);
    table->unbindAll();
    table->unbindAll();
    EXPECT_EQ(again->retainCount(), 1u) << "unbinding twice lets nothing go twice";
}

TEST_F(MemberTableTest, ANodeOfAnotherClassOrAnUnknownNameIsRefused) {
    Row row;
    std::unique_ptr<MemberTable> table = row.table();
    CCSprite* icon = held<CCSprite>();
    ASSERT_TRUE(table->bind("m_pSpriteIcon", icon));

    CCLayer* layer = held<CCLayer>();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(table->bind("m_pSpriteIcon", layer));
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("Row::onAssignCCBMemberVariable: m_pSpriteIcon is not of the member's class"),
              std::string::npos)
        << logged;
    EXPECT_EQ(row.m_pSpriteIcon, icon) << "a refused node leaves the member as it was";
    EXPECT_EQ(icon->retainCount(), 2u);
    EXPECT_EQ(layer->retainCount(), 1u);

    EXPECT_FALSE(table->bind("m_pNotInTheTable", layer));
    EXPECT_FALSE(table->bind(nullptr, layer));
    EXPECT_EQ(layer->retainCount(), 1u);
}

}  // namespace

// A row of the holders list is read again with each row it shows: the player's layout, then the
// refresh row's, then the player's again. Its members follow the layout it shows now and hold
// nothing of the one it showed before.
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "LootPlayerTableViewCell.h"
#include "cocoa/CCAutoreleasePool.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "tools/CCTableViewExt.h"

namespace {

using namespace engine;

bool isUnder(CCNode* node, CCNode* ancestor) {
    for (CCNode* at = node; at; at = at->getParent())
        if (at == ancestor) return true;
    return false;
}

class LootPlayerRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testsupport::directorWithLaunchView(), nullptr);
        useDemoBundle();
        CCPoolManager::sharedPoolManager()->push();
        table = CCTableViewExt::create();
        ASSERT_NE(table, nullptr);
        // Two holders and the refresh row.
        table->m_uRowCount = 3;
    }
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }

    CCTableViewExt* table = nullptr;
};

TEST_F(LootPlayerRowTest, TheMembersFollowTheLayoutTheRowIsReadWithAgain) {
    LootPlayerTableViewCell* row = LootPlayerTableViewCell::createWithCCBI(LootPlayerTableViewCell::playerFile());
    ASSERT_NE(row, nullptr);
    // The layout read in a pool of its own, so that only the row's tree, its members and the test
    // hold its nodes.
    CCPoolManager::sharedPoolManager()->push();
    row->updateItem(table, 0);
    CCLabelTTF* first = row->getNameLabel();
    if (first) first->retain();
    CCPoolManager::sharedPoolManager()->pop();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(isUnder(first, row));

    // The refresh row binds none of the player's members: none is left pointing at the old tree.
    row->updateItem(table, 2);
    EXPECT_EQ(row->getNameLabel(), nullptr);
    for (int mark = 0; mark < 3; ++mark) EXPECT_EQ(row->chanceLabel(mark), nullptr) << mark;
    EXPECT_FALSE(isUnder(first, row));
    EXPECT_EQ(first->retainCount(), 1u) << "the tree and the row let the old layout's label go";

    // Read for a holder again: bound to the new tree, each member once.
    row->updateItem(table, 1);
    CCLabelTTF* again = row->getNameLabel();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_TRUE(isUnder(again, row));
    for (int mark = 0; mark < 3; ++mark) EXPECT_TRUE(isUnder(row->chanceLabel(mark), row)) << mark;
    row->updateItem(table, 1);
    EXPECT_TRUE(isUnder(row->getNameLabel(), row));
    EXPECT_EQ(first->retainCount(), 1u) << "nothing of the row takes the old label again";
    first->release();
}

}  // namespace

// The child sprite icons, frames and stars are filled into: made once behind the parent's own
// picture, at its centre or its origin, and found again by its tag.
#include <gtest/gtest.h>

#include "ChildSprite.h"
#include "base_nodes/CCNode.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/DirectorTest.h"

namespace {

using namespace engine;

class ChildSpriteTest : public testsupport::DirectorTest {};

TEST_F(ChildSpriteTest, IsMadeOnceBehindTheParentAtItsCentreOrOrigin) {
    struct Case {
        bool centred;
        CCPoint at;
    };
    for (const Case& c : {Case{true, CCPoint(40, 25)}, Case{false, CCPoint(0, 0)}}) {
        SCOPED_TRACE(c.centred);
        CCNode* parent = CCNode::create();
        parent->setContentSize(CCSize(80, 50));
        CCSprite* made = childSpriteOf(parent, 7, c.centred);
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(parent, made->getParent());
        EXPECT_EQ(7, made->getTag());
        EXPECT_EQ(-1, made->getZOrder());
        EXPECT_FLOAT_EQ(c.at.x, made->getPosition().x);
        EXPECT_FLOAT_EQ(c.at.y, made->getPosition().y);
        EXPECT_EQ(made, childSpriteOf(parent, 7, c.centred));
        EXPECT_EQ(1u, parent->getChildrenCount());
    }
}

TEST_F(ChildSpriteTest, AChildOfTheTagThatIsNoSpriteGetsASpriteBesideIt) {
    CCNode* parent = CCNode::create();
    CCNode* holder = CCNode::create();
    parent->addChild(holder, 0, 3);
    CCSprite* made = childSpriteOf(parent, 3, false);
    ASSERT_NE(nullptr, made);
    EXPECT_NE(static_cast<CCNode*>(made), holder);
    EXPECT_EQ(2u, parent->getChildrenCount());
}

}  // namespace

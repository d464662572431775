// The centre a child is placed at to stand in the middle of its parent: the parent's content halved,
// in the parent's own coordinates, whatever the parent's anchor, place or scale.
#include <gtest/gtest.h>

#include "NodeCentre.h"
#include "base_nodes/CCNode.h"
#include "testsupport/DirectorTest.h"

namespace {

using namespace engine;

class NodeCentreTest : public testsupport::DirectorTest {};

TEST_F(NodeCentreTest, IsTheMiddleOfTheContentWhereverTheNodeStands) {
    struct Case {
        const char* name;
        CCSize content;
        CCPoint anchor, place;
        float scale;
        CCPoint centre;
    };
    const Case cases[] = {
        {"plain", CCSize(80, 50), CCPoint(0, 0), CCPoint(0, 0), 1.0f, CCPoint(40, 25)},
        {"odd size", CCSize(75, 33), CCPoint(0, 0), CCPoint(0, 0), 1.0f, CCPoint(37.5f, 16.5f)},
        {"anchored in its middle", CCSize(80, 50), CCPoint(0.5f, 0.5f), CCPoint(0, 0), 1.0f, CCPoint(40, 25)},
        {"moved and scaled", CCSize(80, 50), CCPoint(1, 1), CCPoint(300, -20), 2.5f, CCPoint(40, 25)},
        {"empty", CCSize(0, 0), CCPoint(0.5f, 0.5f), CCPoint(10, 10), 1.0f, CCPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCNode* node = CCNode::create();
        node->setContentSize(c.content);
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.place);
        node->setScale(c.scale);
        const CCPoint centre = centreOf(node);
        EXPECT_FLOAT_EQ(c.centre.x, centre.x);
        EXPECT_FLOAT_EQ(c.centre.y, centre.y);
    }
}

// A child placed there shows its own middle over the parent's middle on the screen.
TEST_F(NodeCentreTest, AChildPlacedThereIsCentredOnItsParent) {
    CCNode* parent = CCNode::create();
    parent->setContentSize(CCSize(120, 60));
    parent->setAnchorPoint(CCPoint(0.5f, 0.5f));
    parent->setPosition(CCPoint(200, 300));
    parent->setScale(2);
    CCNode* child = CCNode::create();
    child->setContentSize(CCSize(20, 10));
    child->setAnchorPoint(CCPoint(0.5f, 0.5f));
    child->setPosition(centreOf(parent));
    parent->addChild(child);
    const CCPoint middle = child->convertToWorldSpace(centreOf(child));
    EXPECT_FLOAT_EQ(200, middle.x);
    EXPECT_FLOAT_EQ(300, middle.y);
}

}  // namespace

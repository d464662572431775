#include "TouchTestSupport.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCScissorNode.h"
#include "tools/CCSlotMachineNode.h"

using namespace engine;
using namespace widgettest;

namespace {

class CCScissorNodeTest : public TouchWidgetTest {
protected:
    // A red sprite covering the whole window, as a child of clip.
    void fillWithRed(CCNode* clip) {
        CCSprite* red = CCSprite::create(solidImage("red.png", 640, 960, 0xFF0000FF).c_str());
        red->setPosition(clip->convertToNodeSpace(CCPoint(320, 480)));
        clip->addChild(red);
    }
};

TEST_F(CCScissorNodeTest, ClipsToItsSizeTimesTheScalesAbove) {
    CCNode* loaded =
        load(document(node("CCNode", {Property{extension::kCCBPropTypeScaleLock, "scale", {F(2), F(2), U(0)}}},
                           {node("CCScissorNode", {position(50, 100), contentSize(100, 50)})})));
    ASSERT_NE(loaded, nullptr);
    auto* clip = dynamic_cast<CCScissorNode*>(loaded->getChildren()->objectAtIndex(0));
    ASSERT_NE(clip, nullptr);
    fillWithRed(clip);
    if (!loaded->getParent()) {
        root->addChild(loaded);
    }
    const PresentedFrame& frame = drawFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(colourAt(frame, 110, 210), 0xFF0000u);
    EXPECT_EQ(colourAt(frame, 290, 290), 0xFF0000u);
    EXPECT_EQ(colourAt(frame, 310, 250), 0x000000u) << "200 x 100 screen points from (100, 200)";
    EXPECT_EQ(colourAt(frame, 150, 310), 0x000000u);
    EXPECT_EQ(colourAt(frame, 90, 250), 0x000000u);
}

TEST_F(CCScissorNodeTest, ANestedClipStaysInsideTheEnclosingOne) {
    CCNode* loaded = load(document(node("CCSlotMachineNode", {position(100, 100)},
                                        {node("CCScissorNode", {position(50, 0), contentSize(200, 100)})})));
    auto* outer = dynamic_cast<extension::CCSlotMachineNode*>(loaded);
    ASSERT_NE(outer, nullptr);
    outer->setViewSize(CCSize(100, 100));
    auto* inner = dynamic_cast<CCScissorNode*>(outer->getChildren()->objectAtIndex(0));
    ASSERT_NE(inner, nullptr);
    fillWithRed(inner);
    CCSprite* beside = CCSprite::create(solidImage("beside.png", 20, 20, 0x00FF00FF).c_str());
    beside->setPosition(CCPoint(10, 10));
    outer->addChild(beside);  // drawn after the inner clip ended: still inside the outer one
    if (!outer->getParent()) {
        root->addChild(outer);
    }
    const PresentedFrame& frame = drawFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(colourAt(frame, 160, 150), 0xFF0000u);
    EXPECT_EQ(colourAt(frame, 140, 150), 0x000000u) << "left of the inner clip";
    EXPECT_EQ(colourAt(frame, 210, 150), 0x000000u) << "right of the outer clip";
    EXPECT_EQ(colourAt(frame, 105, 105), 0x00FF00u);
}

}  // namespace

#include "GUI/CCEditBox/CCEditBox.h"
#include "TouchTestSupport.h"
#include "particle_nodes/CCParticleFlower.h"
#include "tools/CCDraggableSprite.h"
#include "tools/CCEditBoxExt.h"
#include "tools/CCProgress.h"
#include "tools/CCRevolvingDoorNode.h"
#include "tools/CCScissorNode.h"
#include "tools/CCScrollableNode.h"
#include "tools/CCSlideShowNode.h"
#include "tools/CCSlotMachineNode.h"
#include "tools/CCTabMenu.h"
#include "tools/CCTabMenuItem.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;
using namespace engine::extension;
using namespace widgettest;

namespace {

class StudioLoadersTest : public TouchWidgetTest {};

template <class T>
bool childIs(CCNode* parent, unsigned int index) {
    return dynamic_cast<T*>(parent->getChildren()->objectAtIndex(index)) != nullptr;
}

TEST_F(StudioLoadersTest, EveryStudioClassNameMakesItsWidget) {
    CCNode* loaded = load(document(node(
        "CCNode", {},
        {node("CCParticleFlower"), node("CCProgress"), node("CCTabMenu", {}, {node("CCTabMenuItem")}),
         node("CCTimerLabelTTF"), node("CCEditBoxExt"), node("CCSlotMachineNode"), node("CCScrollableNode"),
         node("CCRevolvingDoorNode"), node("CCDraggableSprite"), node("CCScissorNode"), node("CCSlideShowNode")})));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->getChildrenCount(), 11u);
    auto* flower = dynamic_cast<CCParticleFlower*>(loaded->getChildren()->objectAtIndex(0));
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->getTotalParticles(), 250u);
    EXPECT_TRUE(childIs<CCProgress>(loaded, 1));
    auto* menu = dynamic_cast<CCTabMenu*>(loaded->getChildren()->objectAtIndex(2));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(childIs<CCTabMenuItem>(menu, 0)) << "the tabs come from the file";
    EXPECT_TRUE(childIs<CCTimerLabelTTF>(loaded, 3));
    EXPECT_TRUE(childIs<CCEditBoxExt>(loaded, 4));
    EXPECT_TRUE(childIs<CCSlotMachineNode>(loaded, 5));
    EXPECT_TRUE(childIs<CCScrollableNode>(loaded, 6));
    EXPECT_TRUE(childIs<CCRevolvingDoorNode>(loaded, 7));
    EXPECT_TRUE(childIs<CCDraggableSprite>(loaded, 8));
    EXPECT_TRUE(childIs<CCScissorNode>(loaded, 9));
    EXPECT_TRUE(childIs<CCSlideShowNode>(loaded, 10));
}

}  // namespace

#include <gtest/gtest.h>

#include "base_nodes/CCNodeRGBA.h"
#include "cocoa/CCAutoreleasePool.h"

using namespace engine;

namespace {

class CCNodeRGBATest : public ::testing::Test {
protected:
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_F(CCNodeRGBATest, OpacityCascadesOnlyWhereEnabled) {
    struct Case {
        const char* name;
        bool parentCascades;
        bool childCascades;
        GLubyte childOpacity;
        GLubyte parentOpacity;
        GLubyte expectedChild;
        GLubyte expectedGrandchild;
    };
    const Case cases[] = {
        {"cascading off leaves children alone", false, false, 255, 100, 255, 255},
        {"128 under 128 gives 64", true, false, 128, 128, 64, 255},
        {"child passes its value down", true, true, 128, 128, 64, 64},
        {"255 under 127 gives 127", true, false, 255, 127, 127, 255},
        {"1 under 254 truncates to 0", true, false, 1, 254, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCNodeRGBA* parent = CCNodeRGBA::create();
        CCNodeRGBA* child = CCNodeRGBA::create();
        CCNodeRGBA* grandchild = CCNodeRGBA::create();
        parent->addChild(child);
        child->addChild(grandchild);
        parent->setCascadeOpacityEnabled(c.parentCascades);
        child->setCascadeOpacityEnabled(c.childCascades);
        child->setOpacity(c.childOpacity);
        parent->setOpacity(c.parentOpacity);
        EXPECT_EQ(parent->getDisplayedOpacity(), c.parentOpacity);
        EXPECT_EQ(child->getDisplayedOpacity(), c.expectedChild);
        EXPECT_EQ(child->getOpacity(), c.childOpacity);
        EXPECT_EQ(grandchild->getDisplayedOpacity(), c.expectedGrandchild);
    }
}

TEST_F(CCNodeRGBATest, ChildCascadingUnderNonCascadingParentUsesWhite) {
    CCNodeRGBA* parent = CCNodeRGBA::create();
    CCNodeRGBA* child = CCNodeRGBA::create();
    parent->addChild(child);
    parent->setColor(ccColor3B{10, 20, 30});
    child->setCascadeColorEnabled(true);
    child->setColor(ccColor3B{200, 100, 50});
    EXPECT_EQ(child->getDisplayedColor().r, 200);
    EXPECT_EQ(child->getDisplayedColor().g, 100);
    EXPECT_EQ(child->getDisplayedColor().b, 50);

    parent->setCascadeColorEnabled(true);
    parent->setColor(ccColor3B{128, 255, 0});
    EXPECT_EQ(child->getDisplayedColor().r, 100);
    EXPECT_EQ(child->getDisplayedColor().g, 100);
    EXPECT_EQ(child->getDisplayedColor().b, 0);
    EXPECT_EQ(child->getColor().r, 200) << "the real colour stays";
}

TEST_F(CCNodeRGBATest, PlainNodeBetweenStopsTheCascade) {
    CCNodeRGBA* parent = CCNodeRGBA::create();
    CCNode* plain = CCNode::create();
    CCNodeRGBA* grandchild = CCNodeRGBA::create();
    parent->addChild(plain);
    plain->addChild(grandchild);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(10);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);

    parent->setOpacityModifyRGB(true);
    EXPECT_FALSE(parent->isOpacityModifyRGB());
}

}  // namespace

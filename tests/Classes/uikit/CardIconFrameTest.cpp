// A card icon and the rarity frame behind it appear together with the icon's picture: before the
// picture has arrived the frame would stand off the icon's place (the empty icon has no size yet).
#include <gtest/gtest.h>

#include "CardIconFrame.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/DemoSceneTest.h"
#include "tools/CCAsynImageLoader.h"

using namespace engine;

namespace {

class CardIconFrameTest : public testsupport::DemoSceneTest {
protected:
    CCAsynImageLoader loader;
};

TEST_F(CardIconFrameTest, TheIconAndItsFrameShowOnceThePictureHasArrived) {
    CCSprite* icon = CCSprite::create();
    scene->addChild(icon);
    showCardIcon(icon, 5, "mainresource/icon/knight/1005.png", &loader);
    ASSERT_NE(icon->getChildByTag(1000), nullptr);
    EXPECT_FALSE(icon->isVisible()) << "shown before its picture";
    testsupport::finishImageLoads(director);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getContentSize().width, 96);
}

}  // namespace

#include "GuideLayer.h"
#include "GuideTestSupport.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCDialog.h"

using namespace engine;

namespace {

class GuideLayerTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        GuideManager::getInstance()->setInitialized(false);
        GuideManager::getInstance()->initWithGuideId(61);
    }
    void TearDown() override {
        if (layer && layer->getParent()) layer->removeLayer();
        GuideFixture::TearDown();
    }
    GuideLayer* show(int step) {
        layer = GuideLayer::create();
        EXPECT_NE(layer, nullptr);
        if (layer) layer->showStep(step);
        return layer;
    }
    GuideLayer* layer = nullptr;
};

// A full-screen layer under the guide that counts the touches reaching it.
class TouchCounter : public CCLayer {
public:
    static TouchCounter* create() {
        TouchCounter* counter = new TouchCounter();
        counter->init();
        counter->setTouchEnabled(true);
        counter->setTouchMode(kCCTouchesOneByOne);
        counter->autorelease();
        return counter;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

TEST_F(GuideLayerTest, StrongStepPassesTouchesOnlyInsideItsWindow) {
    TouchCounter* page = TouchCounter::create();
    scene()->addChild(page, 1);
    ASSERT_NE(show(1), nullptr);
    EXPECT_EQ(layer->getParent(), scene());
    EXPECT_EQ(layer->getTouchPriority(), -133);
    // The window of the row: x 100-220, y 200-280, edges included.
    const struct {
        float x, y;
        bool reachesPage;
    } cases[] = {{160, 240, true},  {100, 200, true},  {219, 279, true},  {99, 240, false},
                 {221, 240, false}, {160, 199, false}, {160, 281, false}, {500, 800, false}};
    for (const auto& c : cases) {
        const int before = page->touches;
        tapAt(c.x, c.y);
        EXPECT_EQ(page->touches - before, c.reachesPage ? 1 : 0) << c.x << "," << c.y;
    }
    EXPECT_FALSE(layer->getFrame()->isVisible());
}

TEST_F(GuideLayerTest, GuideIsAskedBeforeAnOpenDialog) {
    CCDialog* dialog = CCDialog::createWithCCBI("ui_ccb/guide_mask_layer.ccbi");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->show());
    ASSERT_NE(show(1), nullptr);
    // Outside the window the guide swallows the touch before the dialog could take it.
    CCTouch* touch = new CCTouch();
    touch->setTouchInfo(1, 500, 960 - 800);
    EXPECT_TRUE(layer->ccTouchBegan(touch, nullptr));
    touch->release();
    EXPECT_LT(layer->getTouchPriority(), dialog->getTouchPriority());
}

TEST_F(GuideLayerTest, ShowsTheRowsTextArrowAndWindow) {
    ASSERT_NE(show(1), nullptr);
    EXPECT_EQ(std::string(layer->getDescLabel()->getString()), "step 1");
    EXPECT_FLOAT_EQ(layer->getArrow()->getRotation(), 0);
    EXPECT_FLOAT_EQ(layer->getArrow()->getPositionY(), 320);
    EXPECT_FLOAT_EQ(layer->getDescLabel()->getPositionY(), 320 + 65);
    EXPECT_FLOAT_EQ(layer->getFrame()->getContentSize().width, 120);
    EXPECT_FLOAT_EQ(layer->getFrame()->getPositionX(), 100);
    EXPECT_FALSE(layer->getFrame()->isVisible());
    step(1.0f);
    EXPECT_NEAR(layer->getArrow()->getPositionY(), 340, 1.0f) << "bobs up";
    step(1.0f);
    EXPECT_NEAR(layer->getArrow()->getPositionY(), 320, 1.0f) << "and back";
}

TEST_F(GuideLayerTest, DownwardArrowIsTurnedWithItsTextBelowAndBobsDown) {
    ASSERT_NE(show(2), nullptr);
    EXPECT_FLOAT_EQ(layer->getArrow()->getRotation(), 180);
    EXPECT_FLOAT_EQ(layer->getDescLabel()->getPositionY(), 320 - 65);
    step(1.0f);
    EXPECT_NEAR(layer->getArrow()->getPositionY(), 300, 1.0f);
    EXPECT_NEAR(layer->getDescLabel()->getPositionY(), 235, 1.0f);
}

TEST_F(GuideLayerTest, WeakStepNeverSwallowsAndHidesOnTheFirstTouch) {
    TouchCounter* page = TouchCounter::create();
    scene()->addChild(page, 1);
    ASSERT_NE(show(9), nullptr);
    tapAt(500, 800);
    tapAt(160, 240);
    EXPECT_EQ(page->touches, 2);
    EXPECT_FALSE(layer->getArrow()->isVisible());
    EXPECT_FALSE(layer->getDescLabel()->isVisible());
}

TEST_F(GuideLayerTest, RemovalMasksThePageUntilAStrongNextStep) {
    const struct {
        int step;
        bool masked;
    } cases[] = {{1, true}, {8, false}, {61, false}};  // next 2 strong, 9 weak, 62 none
    for (const auto& c : cases) {
        ASSERT_NE(show(c.step), nullptr);
        layer->removeLayer();
        EXPECT_EQ(layer->getParent(), nullptr);
        EXPECT_EQ(TransparentMaskLayer::getInstance()->getParent() == scene(), c.masked) << c.step;
        TransparentMaskLayer::getInstance()->hide();
        layer = nullptr;
    }
}

TEST_F(GuideLayerTest, ShowingTheNextStepTakesTheMaskAway) {
    ASSERT_NE(show(1), nullptr);
    layer->removeLayer();
    ASSERT_EQ(TransparentMaskLayer::getInstance()->getParent(), scene());
    ASSERT_NE(show(2), nullptr);
    EXPECT_EQ(TransparentMaskLayer::getInstance()->getParent(), nullptr);
}

}  // namespace

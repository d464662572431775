#include "AssistantGuideLayer.h"
#include "GuideTestSupport.h"
#include "NotificationIds.h"

#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/GameStateFixture.h"

using namespace engine;

namespace {

class AssistantGuideLayerTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
        dispatcher->setConnection(&connection);
        dispatcher->setServerDirectory(&connection);
        dispatcher->setFrameKey(gamestate_test::kFrameKey);
        ASSERT_TRUE(dispatcher->connectToDefaultServer());
    }
    void TearDown() override {
        MessageDispatcher::getInstance()->setConnection(nullptr);
        GuideFixture::TearDown();
    }
    AssistantGuideLayer* show(int step) {
        AssistantGuideLayer* layer = AssistantGuideLayer::create();
        EXPECT_NE(layer, nullptr);
        if (layer) layer->showGuideStep(step);
        return layer;
    }
    AssistantGuideLayer* onScene() const {
        return dynamic_cast<AssistantGuideLayer*>(scene()->getChildByTag(AssistantGuideLayer::kLayerTag));
    }
    int masksOnScene() const {
        int masks = 0;
        CCArray* children = scene()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            masks += dynamic_cast<TransparentMaskLayer*>(children->objectAtIndex(i)) != nullptr;
        return masks;
    }
    gamestate_test::RecordingConnection connection;
};

TEST_F(AssistantGuideLayerTest, SlidesInFromTheSideOfItsGuideType) {
    const struct {
        int step;
        float startX;
    } cases[] = {{7, -640}, {1, 640}};  // type 2 from the left; the type of step 1 is changed to 1 below
    GuideConfigTable::getInstance()->getGuideCfgByStep(1)->guide_type = AssistantGuideLayer::kAvatarGuideType;
    for (const auto& c : cases) {
        AssistantGuideLayer* layer = show(c.step);
        ASSERT_NE(layer, nullptr);
        EXPECT_FLOAT_EQ(layer->getRoot()->getPositionX(), c.startX) << c.step;
        step(0.8f);
        EXPECT_NEAR(layer->getRoot()->getPositionX(), 0, 0.5f) << c.step;
        layer->removeFromParentAndCleanup(true);
    }
    GuideConfigTable::getInstance()->getGuideCfgByStep(1)->guide_type = 3;
}

TEST_F(AssistantGuideLayerTest, SlideMaskTakesTouchesUntilTheDialogIsIn) {
    AssistantGuideLayer* layer = show(7);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(onScene(), layer);
    ASSERT_NE(layer->getSlideMask(), nullptr);
    EXPECT_EQ(layer->getSlideMask()->getTouchPriority(), -134);
    EXPECT_EQ(layer->getTouchPriority(), -133);
    tapAt(320, 480);
    EXPECT_EQ(onScene(), layer) << "swallowed by the slide mask";
    step(0.8f);
    EXPECT_EQ(layer->getSlideMask(), nullptr);
    EXPECT_EQ(masksOnScene(), 0);
    tapAt(320, 480);
    EXPECT_EQ(onScene(), nullptr) << "the first touch after the slide closes it";
}

TEST_F(AssistantGuideLayerTest, TouchSendsSubmittedStepsWithTheirGroupFromEleven) {
    const struct {
        int group;
        uint32_t sentGroup;
    } cases[] = {{5, 0}, {12, 12}, {11, 11}, {10, 0}};
    GuideCfg* row = GuideConfigTable::getInstance()->getGuideCfgByStep(7);
    for (const auto& c : cases) {
        row->group = c.group;
        connection.requests.clear();
        show(7);
        step(0.8f);
        tapAt(320, 480);
        ASSERT_EQ(connection.commands(), std::vector<uint32_t>{brel::ID_C2S_Guide}) << c.group;
        brel::C2S_Guide sent;
        ASSERT_TRUE(sent.ParseFromString(connection.requests[0].body));
        EXPECT_EQ(sent.guide_info_id(), 21u);
        EXPECT_EQ(sent.guide_group_id(), c.sentGroup) << c.group;
    }
    row->group = 5;
}

TEST_F(AssistantGuideLayerTest, TouchOnAnUnsubmittedStepMovesTheGuideOn) {
    GuideCfg* row = GuideConfigTable::getInstance()->getGuideCfgByStep(7);
    row->is_submit = false;
    PostedIds posted;
    show(7);
    step(0.8f);
    tapAt(320, 480);
    row->is_submit = true;
    EXPECT_TRUE(connection.requests.empty());
    EXPECT_TRUE(posted.has(kGuideProgress));
}

TEST_F(AssistantGuideLayerTest, ShowsTheRowsCommentBesideThePortraitOfItsType) {
    GuideCfg* row = GuideConfigTable::getInstance()->getGuideCfgByStep(7);
    for (int type : {2, AssistantGuideLayer::kAvatarGuideType}) {
        row->guide_type = type;
        AssistantGuideLayer* layer = show(7);
        ASSERT_NE(layer, nullptr);
        const bool avatar = type == AssistantGuideLayer::kAvatarGuideType;
        EXPECT_EQ(layer->getAvatar()->isVisible(), avatar) << type;
        EXPECT_EQ(layer->getAvatarLabel()->isVisible(), avatar) << type;
        EXPECT_EQ(layer->getMonster()->isVisible() || layer->getMonsterLabel()->isVisible(), !avatar) << type;
        EXPECT_EQ(std::string((avatar ? layer->getAvatarLabel() : layer->getMonsterLabel())->getString()), "say 7");
        EXPECT_FLOAT_EQ(layer->getArrow()->getPositionX(), avatar ? 560 : 560 - 480) << type;
        EXPECT_FLOAT_EQ(layer->getLine()->getPositionY(), layer->getArrow()->getPositionY() - 5) << type;
        layer->removeFromParentAndCleanup(true);
    }
    row->guide_type = 2;
}

// The dialog's panel: the largest picture beside the arrow.
CCRect panelBox(CCNode* arrow) {
    CCRect panel;
    CCArray* siblings = arrow->getParent()->getChildren();
    for (unsigned i = 0; i < siblings->count(); ++i) {
        auto* sprite = dynamic_cast<CCSprite*>(siblings->objectAtIndex(i));
        const CCRect box = sprite ? sprite->boundingBox() : CCRect();
        if (box.size.width * box.size.height > panel.size.width * panel.size.height) panel = box;
    }
    return panel;
}

bool inside(const CCRect& inner, const CCRect& outer, float margin) {
    return inner.getMinX() >= outer.getMinX() + margin && inner.getMaxX() <= outer.getMaxX() - margin &&
           inner.getMinY() >= outer.getMinY() + margin && inner.getMaxY() <= outer.getMaxY() - margin;
}

// The arrow that bids the player go on stands inside the dialog, clear of its edges at either end
// of its bob, with its line below it, for the portrait on either side.
TEST_F(AssistantGuideLayerTest, TheArrowAndItsLineStandInsideTheDialog) {
    GuideCfg* row = GuideConfigTable::getInstance()->getGuideCfgByStep(7);
    for (int type : {2, AssistantGuideLayer::kAvatarGuideType}) {
        row->guide_type = type;
        AssistantGuideLayer* layer = show(7);
        ASSERT_NE(layer, nullptr);
        CCSprite* arrow = layer->getArrow();
        const CCRect panel = panelBox(arrow);
        const CCRect line = layer->getLine()->boundingBox();
        EXPECT_TRUE(inside(line, panel, 8)) << type;
        const CCPoint base = arrow->getPosition();
        for (float bob : {0.0f, 20.0f}) {
            arrow->setPosition(CCPoint(base.x, base.y + bob));
            const CCRect box = arrow->boundingBox();
            EXPECT_TRUE(inside(box, panel, 8)) << type << ": arrow " << box.getMinY() << "-" << box.getMaxY() << " in "
                                               << panel.getMinY() << "-" << panel.getMaxY();
            EXPECT_LE(line.getMaxY(), box.getMinY()) << type << ": the line under the arrow";
        }
        arrow->setPosition(base);
        layer->removeFromParentAndCleanup(true);
    }
    row->guide_type = 2;
}

// A full-screen layer at the bottom that counts the touches reaching it.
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

TEST_F(AssistantGuideLayerTest, SharedMaskShownTwiceIsRegisteredOnce) {
    TouchCounter* page = TouchCounter::create();
    scene()->addChild(page, 1);
    TransparentMaskLayer* mask = TransparentMaskLayer::getInstance();
    mask->show();
    mask->show();
    EXPECT_EQ(masksOnScene(), 1);
    EXPECT_EQ(mask->getZOrder(), 10000);
    tapAt(320, 480);
    EXPECT_EQ(page->touches, 0);
    mask->hide();
    EXPECT_EQ(masksOnScene(), 0);
    tapAt(320, 480);
    EXPECT_EQ(page->touches, 1) << "no second registration is left behind";
}

}  // namespace

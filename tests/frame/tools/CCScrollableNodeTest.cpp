#include <cmath>
#include <vector>

#include "TouchTestSupport.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCScrollableNode.h"

using namespace engine;
using namespace engine::extension;
using namespace widgettest;

namespace {

class FrontRecorder : public CCScrollableNodeListener {
public:
    void onCurrentItemChanged(int index) override { fronts.push_back(index); }
    std::vector<int> fronts;
};

// A carousel read from a scene file over the whole window: five cards, three shown, the middle one
// in front, on an ellipse of radii 200 and 100 around (300, 300).
class CCScrollableNodeTest : public TouchWidgetTest {
protected:
    CCScrollableNode* makeCarousel() {
        auto* carousel =
            dynamic_cast<CCScrollableNode*>(load(document(node("CCScrollableNode", {contentSize(640, 960)}))));
        if (!carousel) {
            return nullptr;
        }
        CCArray* items = CCArray::create();
        std::string card = solidImage("card.png", 40, 60, 0xFFFFFFFF);
        for (int i = 0; i < 5; ++i) {
            cards.push_back(CCSprite::create(card.c_str()));
            items->addObject(cards.back());
        }
        carousel->setItems(items);
        carousel->setContainer(CCNode::create());
        carousel->setViewSize(CCSize(640, 960));
        carousel->setVisibleCount(3, 1);
        carousel->setReferencePoints(CCPoint(300, 200), CCPoint(300, 400), CCPoint(100, 300), CCPoint(500, 300));
        carousel->setListener(&recorder);
        root->addChild(carousel);
        return carousel;
    }
    // Frames as the director runs them: the scheduler's step, then the frame's objects let go.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            step();
            CCPoolManager::sharedPoolManager()->pop();
            CCPoolManager::sharedPoolManager()->push();
        }
    }
    std::vector<CCSprite*> cards;
    FrontRecorder recorder;
};

TEST_F(CCScrollableNodeTest, ThreeShownItemsStandLeftFrontAndRight) {
    CCScrollableNode* carousel = makeCarousel();
    ASSERT_NE(carousel, nullptr);
    carousel->layoutAround(0, 0, true);
    frames(1);
    EXPECT_FLOAT_EQ(carousel->getAngleStep(), 0.25f);
    EXPECT_TRUE(cards[4]->getPosition().fuzzyEquals(CCPoint(100, 300), 0.01f)) << "angle 1.0: the left end";
    EXPECT_TRUE(cards[0]->getPosition().fuzzyEquals(CCPoint(300, 200), 0.01f)) << "angle 0.75: the front";
    EXPECT_TRUE(cards[1]->getPosition().fuzzyEquals(CCPoint(500, 300), 0.01f)) << "angle 0.5: the right end";
    EXPECT_FLOAT_EQ(cards[0]->getScale(), 1.0f);
    EXPECT_NEAR(cards[1]->getScale(), 0.35f, 0.001f);
    EXPECT_EQ(cards[0]->getZOrder(), 0);
    EXPECT_EQ(cards[4]->getZOrder(), -1);
    EXPECT_EQ(cards[2]->getParent(), nullptr) << "only three are shown";
    EXPECT_EQ(recorder.fronts, std::vector<int>{0});
}

TEST_F(CCScrollableNodeTest, ADragTurnsAtMostAsFastAsFiftyPointsAndEitherWay) {
    CCScrollableNode* carousel = makeCarousel();
    ASSERT_NE(carousel, nullptr);
    carousel->layoutAround(0, 0, true);
    frames(1);
    press(1, 300, 500);
    move(1, 220, 500);  // 80 points left in one event
    ASSERT_TRUE(carousel->isRotating());
    auto* turn = dynamic_cast<CCActionElliptical*>(cards[0]->getActionByTag(CCScrollableNode::kEllipticalTag));
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->getSpeed(), 50.0f / 720.0f * 0.5f);
    EXPECT_TRUE(turn->isClockwise());
    move(1, 200, 500);
    EXPECT_FLOAT_EQ(turn->getSpeed(), 50.0f / 720.0f * 0.5f) << "no new turn while one runs";
    cancel(1, 200, 500);
    frames(2);
    EXPECT_FALSE(carousel->isRotating());

    carousel->setVertical(true);
    press(1, 300, 500);
    move(1, 300, 510);  // 10 points up
    turn = dynamic_cast<CCActionElliptical*>(
        cards[static_cast<std::size_t>(carousel->getCurrentIndex())]->getActionByTag(CCScrollableNode::kEllipticalTag));
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->getSpeed(), 10.0f / 720.0f * 0.5f);
    EXPECT_FALSE(turn->isClockwise());
    cancel(1, 300, 510);
}

TEST_F(CCScrollableNodeTest, ASelectedItemTurnsToTheFrontAndStaysThere) {
    CCScrollableNode* carousel = makeCarousel();
    ASSERT_NE(carousel, nullptr);
    carousel->layoutAround(0, 0, true);
    frames(1);
    carousel->selectItem(2);
    frames(300);
    EXPECT_FALSE(carousel->isRotating());
    EXPECT_EQ(carousel->getCurrentIndex(), 2);
    EXPECT_NEAR(cards[2]->getPositionX(), 300, 10) << "in front";
    EXPECT_LT(cards[2]->getPositionY(), 205);
    EXPECT_EQ(recorder.fronts, (std::vector<int>{0, 1, 2}));
}

}  // namespace

#include <string>
#include <vector>

#include "TouchTestSupport.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCRevolvingDoorNode.h"

using namespace engine;
using namespace engine::extension;
using namespace widgettest;

namespace {

class SelectionRecorder : public CCRevolvingDoorNodeListener {
public:
    void onItemSelected(int index, CCNode*) override { events.push_back("select " + std::to_string(index)); }
    void onPreviousItemReleased(int index, CCNode*) override { events.push_back("release " + std::to_string(index)); }
    std::vector<std::string> events;
};

// A 300 x 100 door at (100, 400) read from a document, holding five 100 x 100 cards.
class CCRevolvingDoorNodeTest : public TouchWidgetTest {
protected:
    CCRevolvingDoorNode* makeDoor() {
        CCNode* loaded = load(document(node("CCRevolvingDoorNode", {position(100, 400), contentSize(300, 100)})));
        auto* door = dynamic_cast<CCRevolvingDoorNode*>(loaded);
        if (!door) {
            return nullptr;
        }
        std::string card = solidImage("card.png", 100, 100, 0xFFFFFFFF);
        for (int i = 0; i < 5; ++i) {
            cards.push_back(CCSprite::create(card.c_str()));
        }
        CCArray* items = CCArray::create();
        for (CCNode* c : cards) {
            items->addObject(c);
        }
        door->setItems(items);
        door->setListener(&recorder);
        root->addChild(door);
        return door;
    }
    float worldX(int card) { return cards[card]->convertToWorldSpace(CCPoint(50, 50)).x; }

    std::vector<CCNode*> cards;
    SelectionRecorder recorder;
};

TEST_F(CCRevolvingDoorNodeTest, RollsAtItsSpeedAndWrapsWithoutAJump) {
    CCRevolvingDoorNode* door = makeDoor();
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(worldX(0), 250) << "the first card stands in the middle";
    EXPECT_FLOAT_EQ(worldX(1), 350);
    EXPECT_FLOAT_EQ(worldX(4), 150) << "the last one comes before it";
    door->setSpeed(0.01f);  // 100 points per second
    door->startRolling();

    std::vector<int> currents{door->getCurrentIndex()};
    float last = worldX(1);
    for (int frame = 0; frame < 60 * 5 + 30; ++frame) {
        step();
        if (door->getCurrentIndex() != currents.back()) {
            currents.push_back(door->getCurrentIndex());
        }
        if (frame < 60) {  // card 1 stays on the strip while it comes in and stands in the middle
            ASSERT_NE(cards[1]->getParent(), nullptr) << "frame " << frame;
            float now = worldX(1);
            EXPECT_LE(now, last + 0.01f) << "frame " << frame;
            EXPECT_GE(now, last - 2.0f) << "no jump, frame " << frame;
            last = now;
        }
    }
    EXPECT_EQ(currents, (std::vector<int>{0, 1, 2, 3, 4, 0}));
}

TEST_F(CCRevolvingDoorNodeTest, SwipesTurnTheStripAlongItsAxisOnly) {
    CCRevolvingDoorNode* door = makeDoor();
    ASSERT_NE(door, nullptr);
    press(1, 250, 450);
    move(1, 247, 450);  // 3 points: nothing
    step(3);
    EXPECT_EQ(door->getContainer()->getPositionX(), 0);
    move(1, 247, 350);  // across the strip: nothing
    step(3);
    EXPECT_EQ(door->getContainer()->getPositionX(), 0);

    move(1, 147, 350);  // 100 points left: 280 points at once
    step(3);
    EXPECT_EQ(door->getCurrentIndex(), 1);
    EXPECT_NEAR(door->getContainer()->getPositionX(), -180, 0.01) << "one card further on";
    move(1, 547, 350);  // 400 points right: taken as 180
    step(3);
    EXPECT_EQ(door->getDirection(), CCRevolvingDoorNode::kRight);
    EXPECT_EQ(door->getCurrentIndex(), 0);
    EXPECT_NEAR(door->getContainer()->getPositionX(), -180 + 504 - 100, 0.01);
    lift(1, 547, 350);
    EXPECT_TRUE(recorder.events.empty()) << "a swipe selects nothing";
}

TEST_F(CCRevolvingDoorNodeTest, TapsSelectCardsAndReleaseThePreviousOne) {
    CCRevolvingDoorNode* door = makeDoor();
    ASSERT_NE(door, nullptr);
    tap(250, 450);
    EXPECT_EQ(door->getSelectedIndex(), 0);
    tap(250, 450);
    tap(350, 450);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"select 0", "select 1", "release 0"}));
    tap(250, 600);  // outside: not claimed
    EXPECT_EQ(recorder.events.size(), 3u);
}

}  // namespace

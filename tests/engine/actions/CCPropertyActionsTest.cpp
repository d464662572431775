#include <functional>

#include "ActionProbe.h"
#include "actions/CCActionManager.h"
#include "actions/CCBlink.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCFadeTo.h"
#include "actions/CCJumpBy.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRotateBy.h"
#include "actions/CCRotateTo.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSkewTo.h"
#include "actions/CCTintTo.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "base_nodes/CCNodeRGBA.h"

using namespace engine;

namespace {

using Values = std::vector<float>;

class PropertyActionTest : public actions_test::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        node = new CCNodeRGBA();
        node->init();
    }
    void TearDown() override {
        node->release();
        PoolTest::TearDown();
    }

    CCNodeRGBA* node = nullptr;
};

Values position(CCNode* n) { return {n->getPosition().x, n->getPosition().y}; }
Values rotation(CCNode* n) { return {n->getRotationX(), n->getRotationY()}; }
Values skew(CCNode* n) { return {n->getSkewX(), n->getSkewY()}; }
Values scale(CCNode* n) { return {n->getScaleX(), n->getScaleY()}; }
Values opacity(CCNodeRGBA* n) { return {static_cast<float>(n->getOpacity())}; }
Values color(CCNodeRGBA* n) {
    const ccColor3B& c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

TEST_F(PropertyActionTest, StartMidpointAndEndStates) {
    struct Case {
        const char* name;
        std::function<void(CCNodeRGBA*)> prepare;
        std::function<CCActionInterval*()> make;
        std::function<Values(CCNodeRGBA*)> read;
        Values atStart, atMiddle, atEnd;
    };
    const Case cases[] = {
        {"move to",
         [](CCNodeRGBA*) {},
         [] { return CCMoveTo::create(1, CCPoint(100, 50)); },
         position,
         {0, 0},
         {50, 25},
         {100, 50}},
        {"move by",
         [](CCNodeRGBA* n) { n->setPosition(CCPoint(5, 5)); },
         [] { return CCMoveBy::create(1, CCPoint(10, -20)); },
         position,
         {5, 5},
         {10, -5},
         {15, -15}},
        {"jump by: peaks between touches",
         [](CCNodeRGBA*) {},
         [] { return CCJumpBy::create(1, CCPoint(100, 0), 50, 2); },
         position,
         {0, 0},
         {50, 0},
         {100, 0}},
        {"rotate to 0 from 350 turns +10",
         [](CCNodeRGBA* n) { n->setRotation(350); },
         [] { return CCRotateTo::create(1, 0); },
         rotation,
         {350, 350},
         {355, 355},
         {360, 360}},
        {"rotate to 0 from -190 turns -170",
         [](CCNodeRGBA* n) { n->setRotation(-190); },
         [] { return CCRotateTo::create(1, 0); },
         rotation,
         {-190, -190},
         {-275, -275},
         {-360, -360}},
        {"rotate to 0 from 730 starts at 10",
         [](CCNodeRGBA* n) { n->setRotation(730); },
         [] { return CCRotateTo::create(1, 0); },
         rotation,
         {10, 10},
         {5, 5},
         {0, 0}},
        {"rotate by",
         [](CCNodeRGBA* n) { n->setRotation(30); },
         [] { return CCRotateBy::create(1, 90, -40); },
         rotation,
         {30, 30},
         {75, 10},
         {120, -10}},
        {"skew to: x modulo 180, y modulo 360",
         [](CCNodeRGBA* n) {
             n->setSkewX(200);
             n->setSkewY(200);
         },
         [] { return CCSkewTo::create(1, 0, 0); },
         skew,
         {20, 200},
         {10, 280},
         {0, 360}},
        {"scale to", [](CCNodeRGBA*) {}, [] { return CCScaleTo::create(1, 2, 3); }, scale, {1, 1}, {1.5f, 2}, {2, 3}},
        {"fade in", [](CCNodeRGBA*) {}, [] { return CCFadeIn::create(1); }, opacity, {0}, {127}, {255}},
        {"fade out", [](CCNodeRGBA*) {}, [] { return CCFadeOut::create(1); }, opacity, {255}, {127}, {0}},
        {"fade to", [](CCNodeRGBA*) {}, [] { return CCFadeTo::create(1, 55); }, opacity, {255}, {155}, {55}},
        {"tint to",
         [](CCNodeRGBA* n) {
             n->setColor(ccColor3B{0, 255, 255});
         },
         [] { return CCTintTo::create(1, 255, 0, 0); },
         color,
         {0, 255, 255},
         {127, 127, 127},
         {255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCNodeRGBA* n = new CCNodeRGBA();
        n->init();
        c.prepare(n);
        CCActionInterval* action = c.make();
        action->startWithTarget(n);
        action->update(0);
        EXPECT_EQ(c.atStart, c.read(n));
        action->update(0.5f);
        EXPECT_EQ(c.atMiddle, c.read(n));
        action->update(1);
        EXPECT_EQ(c.atEnd, c.read(n));
        n->release();
    }
}

TEST_F(PropertyActionTest, JumpTouchesItsBaseLineAndPeaksAtItsHeight) {
    CCJumpBy* jump = CCJumpBy::create(1, CCPoint(0, 0), 50, 2);
    jump->startWithTarget(node);
    for (float t : {0.0f, 0.5f, 1.0f}) {
        jump->update(t);
        EXPECT_FLOAT_EQ(0, node->getPosition().y) << t;
    }
    for (float t : {0.25f, 0.75f}) {
        jump->update(t);
        EXPECT_FLOAT_EQ(50, node->getPosition().y) << t;
    }
}

TEST_F(PropertyActionTest, MovesStackWithEachOtherAndWithDirectChanges) {
    CCActionManager* manager = new CCActionManager();
    node->setPosition(CCPoint(10, 10));
    manager->addAction(CCMoveBy::create(1, CCPoint(100, 0)), node, false);
    manager->addAction(CCMoveBy::create(1, CCPoint(0, 100)), node, false);
    manager->update(0);
    manager->update(0.5f);
    node->setPosition(node->getPosition() + CCPoint(1, 2));  // moved by something else meanwhile
    manager->update(0.5f);
    EXPECT_EQ((Values{111, 112}), position(node));
    delete manager;
}

TEST_F(PropertyActionTest, BlinkHidesInTheFirstHalfOfEachSliceAndStopRestoresVisibility) {
    CCBlink* blink = CCBlink::create(1, 5);
    blink->startWithTarget(node);
    struct Step {
        float dt;
        bool visible;
    };
    for (Step s : {Step{0, false}, Step{0.05f, false}, Step{0.1f, true}, Step{0.1f, false}, Step{0.08f, true}}) {
        blink->step(s.dt);
        EXPECT_EQ(s.visible, node->isVisible()) << "elapsed " << blink->getElapsed();
    }
    blink->stop();
    EXPECT_TRUE(node->isVisible());
    node->setVisible(false);
    blink->startWithTarget(node);
    blink->step(0);
    blink->step(0.15f);
    EXPECT_TRUE(node->isVisible());
    blink->stop();
    EXPECT_FALSE(node->isVisible());
}

TEST_F(PropertyActionTest, OpacityAndColourActionsLeavePlainNodesAlone) {
    CCNode* plain = new CCNode();
    plain->init();
    for (CCActionInterval* action :
         {static_cast<CCActionInterval*>(CCFadeIn::create(1)), static_cast<CCActionInterval*>(CCFadeOut::create(1)),
          static_cast<CCActionInterval*>(CCFadeTo::create(1, 9)),
          static_cast<CCActionInterval*>(CCTintTo::create(1, 1, 2, 3))}) {
        action->startWithTarget(plain);
        action->update(0.5f);
    }
    EXPECT_TRUE(plain->isVisible());
    plain->release();
}

TEST_F(PropertyActionTest, Reverses) {
    EXPECT_EQ(nullptr, CCScaleTo::create(1, 2)->reverse());
    EXPECT_EQ(nullptr, CCRotateTo::create(1, 2)->reverse());
    EXPECT_EQ(nullptr, CCSkewTo::create(1, 2, 3)->reverse());
    EXPECT_EQ(nullptr, CCFadeTo::create(1, 2)->reverse());
    EXPECT_EQ(nullptr, CCTintTo::create(1, 2, 3, 4)->reverse());
    EXPECT_EQ(nullptr,
              CCSequence::create(CCMoveBy::create(1, CCPoint(1, 1)), CCScaleTo::create(1, 2), nullptr)->reverse());
    EXPECT_NE(nullptr, dynamic_cast<CCFadeOut*>(CCFadeIn::create(1)->reverse()));
    EXPECT_NE(nullptr, dynamic_cast<CCFadeIn*>(CCFadeOut::create(1)->reverse()));
    EXPECT_NE(nullptr, dynamic_cast<CCBlink*>(CCBlink::create(1, 3)->reverse()));

    struct Case {
        const char* name;
        CCActionInterval* action;
        std::function<Values(CCNodeRGBA*)> read;
        Values atEnd;
    };
    const Case cases[] = {
        {"move by", CCMoveBy::create(2, CCPoint(10, -20))->reverse(), position, {-10, 20}},
        {"move to: the last offset", nullptr, position, {-30, -40}},
        {"rotate by", CCRotateBy::create(2, 90, 45)->reverse(), rotation, {-90, -45}},
        {"jump by", CCJumpBy::create(2, CCPoint(8, 6), 5, 1)->reverse(), position, {-8, -6}},
    };
    CCMoveTo* moveTo = CCMoveTo::create(2, CCPoint(30, 40));
    moveTo->startWithTarget(node);
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.action) {
            c.action = moveTo->reverse();
        }
        EXPECT_FLOAT_EQ(2, c.action->getDuration());
        CCNodeRGBA* n = new CCNodeRGBA();
        n->init();
        c.action->startWithTarget(n);
        c.action->update(1);
        EXPECT_EQ(c.atEnd, c.read(n));
        n->release();
    }
}

TEST_F(PropertyActionTest, CopiesKeepTheParametersAndReadStartValuesAgain) {
    CCMoveTo* original = CCMoveTo::create(1, CCPoint(30, 40));
    original->setTag(4);
    auto* copy = static_cast<CCMoveTo*>(original->copy()->autorelease());
    EXPECT_EQ(4, copy->getTag());
    node->setPosition(CCPoint(10, 10));
    copy->startWithTarget(node);
    copy->update(0.5f);
    EXPECT_EQ((Values{20, 25}), position(node));
    copy->update(1);
    EXPECT_EQ((Values{30, 40}), position(node));

    auto* tint = static_cast<CCTintTo*>(CCTintTo::create(1, 10, 20, 30)->copy()->autorelease());
    tint->startWithTarget(node);
    tint->update(1);
    EXPECT_EQ((Values{10, 20, 30}), color(node));
}

}  // namespace

namespace {

TEST_F(PropertyActionTest, NodeActionsAdvanceWithTheDirectorsSchedulerWhileTheNodeRuns) {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    node->onEnter();
    node->runAction(CCMoveBy::create(1, CCPoint(10, 0)));
    scheduler->update(0);
    scheduler->update(0.5f);
    EXPECT_FLOAT_EQ(5, node->getPosition().x);
    node->onExit();  // pauses its actions
    scheduler->update(0.5f);
    EXPECT_FLOAT_EQ(5, node->getPosition().x);
    node->onEnter();
    scheduler->update(0.5f);
    EXPECT_FLOAT_EQ(10, node->getPosition().x);
    EXPECT_EQ(1u, node->retainCount()) << "the finished action released its node";
    node->onExit();
}

}  // namespace

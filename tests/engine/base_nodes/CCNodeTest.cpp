#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/NodeRecorder.h"
#include "actions/CCAction.h"
#include "actions/CCActionManager.h"

using namespace engine;
using enginetest::RecordingNode;

namespace {

class CCNodeTest : public ::testing::Test {
protected:
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }

    std::vector<std::string> log;
};

std::vector<std::string> draws(const std::vector<std::string>& log) {
    std::vector<std::string> result;
    for (const std::string& entry : log) {
        if (entry.size() > 5 && entry.compare(entry.size() - 5, 5, ":draw") == 0) {
            result.push_back(entry.substr(0, entry.size() - 5));
        }
    }
    return result;
}

TEST_F(CCNodeTest, DrawsChildrenByZOrderThenArrival) {
    struct Case {
        const char* name;
        std::vector<int> zOrders;
        int reorderIndex;  // child to reorder to its own z after a first visit, -1 for none
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"equal z keep arrival order", {0, 0, 0}, -1, {"p", "c0", "c1", "c2"}},
        {"negative before parent", {1, -1, 0}, -1, {"c1", "p", "c2", "c0"}},
        {"higher z drawn later", {5, 2, -3, -7}, -1, {"c3", "c2", "p", "c1", "c0"}},
        {"reordered to same z goes last", {0, 0, 0}, 0, {"p", "c1", "c2", "c0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        RecordingNode* parent = RecordingNode::create("p", &log);
        std::vector<CCNode*> children;
        for (size_t i = 0; i < c.zOrders.size(); ++i) {
            RecordingNode* child = RecordingNode::create("c" + std::to_string(i), &log);
            parent->addChild(child, c.zOrders[i]);
            children.push_back(child);
        }
        if (c.reorderIndex >= 0) {
            parent->visit();
            CCNode* child = children[c.reorderIndex];
            parent->reorderChild(child, child->getZOrder());
            log.clear();
        }
        parent->visit();
        EXPECT_EQ(draws(log), c.expected);
    }
}

TEST_F(CCNodeTest, InvisibleNodeDrawsNothingAndKeepsItsArrival) {
    RecordingNode* parent = RecordingNode::create("p", &log);
    RecordingNode* child = RecordingNode::create("c", &log);
    parent->addChild(child);
    unsigned int arrival = child->getOrderOfArrival();
    ASSERT_NE(arrival, 0u);

    child->setVisible(false);
    parent->visit();
    EXPECT_EQ(draws(log), std::vector<std::string>{"p"});
    EXPECT_EQ(child->getOrderOfArrival(), arrival);

    child->setVisible(true);
    parent->visit();
    EXPECT_EQ(child->getOrderOfArrival(), 0u);
}

TEST_F(CCNodeTest, AddingToRunningParentEntersAtOnceAndRemovingExitsInOrder) {
    RecordingNode* parent = RecordingNode::create("p", &log);
    RecordingNode* early = RecordingNode::create("early", &log);
    parent->addChild(early);
    EXPECT_TRUE(log.empty()) << "a parent that is not running enters nobody";

    parent->onEnter();
    EXPECT_EQ(log, (std::vector<std::string>{"early:enter", "p:enter"}));
    EXPECT_TRUE(early->isRunning());

    log.clear();
    RecordingNode* late = RecordingNode::create("late", &log);
    parent->addChild(late);
    EXPECT_EQ(log, (std::vector<std::string>{"late:enter", "late:enterDone"}));

    log.clear();
    late->retain();
    parent->removeChild(late, true);
    EXPECT_EQ(log, (std::vector<std::string>{"late:exitStart", "late:exit", "late:cleanup"}));
    EXPECT_EQ(late->getParent(), nullptr);
    EXPECT_FALSE(late->isRunning());
    late->release();

    log.clear();
    parent->removeAllChildrenWithCleanup(false);
    EXPECT_EQ(log, (std::vector<std::string>{"early:exitStart", "early:exit"}));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_NE(parent->getChildren(), nullptr) << "the emptied array stays";
}

TEST_F(CCNodeTest, RemovingSomeoneElsesChildChangesNothing) {
    CCNode* a = CCNode::create();
    CCNode* b = CCNode::create();
    CCNode* child = CCNode::create();
    a->addChild(child, 0, 7);
    b->removeChild(child, true);
    b->removeChildByTag(7);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(a->getChildByTag(7), child);
    a->removeChildByTag(7);
    EXPECT_EQ(a->getChildByTag(7), nullptr);
    EXPECT_EQ(a->getChildrenCount(), 0u);
}

TEST_F(CCNodeTest, DestroyedParentOrphansChildrenWithoutExit) {
    CCNode* parent = new CCNode();
    RecordingNode* child = RecordingNode::create("c", &log);
    child->retain();
    parent->addChild(child);
    parent->onEnter();
    log.clear();
    parent->release();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_TRUE(log.empty());
    child->release();
}

TEST_F(CCNodeTest, SchedulesArePausedUntilEnterAndSurviveRemovalWithoutCleanup) {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    CCNode* parent = CCNode::create();
    RecordingNode* child = RecordingNode::create("c", &log);
    child->scheduleUpdate();
    scheduler->update(0.1f);
    EXPECT_TRUE(log.empty()) << "a node that is not running schedules paused";

    parent->onEnter();
    parent->addChild(child);
    log.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"c:update"});

    child->retain();
    parent->removeChild(child, false);
    log.clear();
    scheduler->update(0.1f);
    EXPECT_TRUE(log.empty()) << "exit pauses";
    parent->addChild(child);
    log.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"c:update"}) << "re-entering resumes";

    parent->removeChild(child, true);
    parent->addChild(child);
    log.clear();
    scheduler->update(0.1f);
    EXPECT_TRUE(log.empty()) << "cleanup removed the schedule";
    child->release();
    parent->onExit();
}

// An endless action that counts its steps.
class CountingAction : public CCAction {
public:
    bool isDone() override { return false; }
    void step(float) override { ++steps; }
    int steps = 0;
};

TEST_F(CCNodeTest, ActionsRunOnlyWhileTheNodeRunsAndCleanupStopsThem) {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    CCNode* node = CCNode::create();
    CountingAction* action = new CountingAction();
    action->autorelease();
    EXPECT_EQ(node->runAction(action), action);
    action->setTag(3);
    EXPECT_EQ(node->getActionByTag(3), action);
    scheduler->update(0.1f);
    EXPECT_EQ(action->steps, 0) << "added paused to a node that is not running";

    node->onEnter();
    scheduler->update(0.1f);
    EXPECT_EQ(action->steps, 1);
    node->onExit();
    scheduler->update(0.1f);
    EXPECT_EQ(action->steps, 1);

    node->onEnter();
    node->cleanup();
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    scheduler->update(0.1f);
    EXPECT_EQ(action->steps, 1);

    CCActionManager* other = new CCActionManager();
    CountingAction* second = new CountingAction();
    second->autorelease();
    node->runAction(second);
    second->setTag(4);
    node->setActionManager(other);
    EXPECT_EQ(CCDirector::sharedDirector()->getActionManager()->getActionByTag(4, node), nullptr)
        << "a new manager takes the node's actions out of the old one";
    other->release();
    node->onExit();
}

void expectTransform(const CCAffineTransform& t, float a, float b, float c, float d, float tx, float ty) {
    EXPECT_NEAR(t.a, a, 1e-5f);
    EXPECT_NEAR(t.b, b, 1e-5f);
    EXPECT_NEAR(t.c, c, 1e-5f);
    EXPECT_NEAR(t.d, d, 1e-5f);
    EXPECT_NEAR(t.tx, tx, 1e-4f);
    EXPECT_NEAR(t.ty, ty, 1e-4f);
}

TEST_F(CCNodeTest, NodeToParentTransformCombinesPositionAnchorScaleRotationSkew) {
    struct Case {
        const char* name;
        CCPoint position;
        CCPoint anchor;
        CCSize size;
        float scaleX, scaleY, rotation, skewX;
        bool ignoreAnchor;
        float a, b, c, d, tx, ty;
    };
    const std::vector<Case> cases = {
        {"identity", {0, 0}, {0, 0}, {0, 0}, 1, 1, 0, 0, false, 1, 0, 0, 1, 0, 0},
        {"rotation 90 turns clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, 0, false, 0, -1, 1, 0, 0, 0},
        {"anchor centre moves origin", {50, 50}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, 0, false, 1, 0, 0, 1, 0, 25},
        {"scaled about anchor", {50, 50}, {0.5f, 0.5f}, {100, 50}, 2, 3, 0, 0, false, 2, 0, 0, 3, -50, -25},
        {"ignore anchor puts corner at position", {0, 0}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, 0, true, 1, 0, 0, 1, 0, 0},
        {"skew x 45", {0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 45, false, 1, 0, 1, 1, 0, 0},
        {"skew with anchor translates back", {10, 0}, {1, 0}, {10, 10}, 1, 1, 0, 45, false, 1, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCNode* node = CCNode::create();
        node->setContentSize(c.size);
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.position);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        node->setSkewX(c.skewX);
        node->ignoreAnchorPointForPosition(c.ignoreAnchor);
        expectTransform(node->nodeToParentTransform(), c.a, c.b, c.c, c.d, c.tx, c.ty);
    }
}

TEST_F(CCNodeTest, WorldConversionsWalkTheAncestorsAndInvert) {
    CCNode* root = CCNode::create();
    root->setPosition(100, 200);
    root->setScale(2);
    CCNode* child = CCNode::create();
    child->setPosition(10, 20);
    child->setRotation(90);
    root->addChild(child);

    CCPoint world = child->convertToWorldSpace(CCPoint(1, 0));
    EXPECT_NEAR(world.x, 120, 1e-3f);
    EXPECT_NEAR(world.y, 238, 1e-3f);
    CCPoint back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 1, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);

    CCAffineTransform inverse = child->parentToNodeTransform();
    CCPoint local = CCPointApplyAffineTransform(CCPoint(10, 21), inverse);
    EXPECT_NEAR(local.x, -1, 1e-4f);
    EXPECT_NEAR(local.y, 0, 1e-4f);

    child->setPosition(0, 0);
    local = CCPointApplyAffineTransform(CCPoint(0, 1), child->parentToNodeTransform());
    EXPECT_NEAR(local.x, -1, 1e-4f) << "the inverse follows a change of the node";

    child->setContentSize(CCSize(10, 20));
    CCRect box = child->boundingBox();
    EXPECT_NEAR(box.origin.x, 0, 1e-4f);
    EXPECT_NEAR(box.origin.y, -10, 1e-4f);
    EXPECT_NEAR(box.size.width, 20, 1e-4f);
    EXPECT_NEAR(box.size.height, 10, 1e-4f);
}

TEST_F(CCNodeTest, SettersOfScaleAndAnchorFollowTheirRules) {
    CCNode* node = CCNode::create();
    node->setScaleX(2);
    node->setScaleY(3);
    EXPECT_FLOAT_EQ(node->getScale(), 2);

    node->setContentSize(CCSize(100, 50));
    node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(node->getAnchorPointInPoints().x, 50);
    EXPECT_FLOAT_EQ(node->getAnchorPointInPoints().y, 25);
    node->setContentSize(CCSize(200, 50));
    EXPECT_FLOAT_EQ(node->getAnchorPointInPoints().x, 100);
    EXPECT_EQ(node->getTag(), kCCNodeTagInvalid);
}

}  // namespace

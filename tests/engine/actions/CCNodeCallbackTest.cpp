#include "ActionProbe.h"
#include "actions/CCActionManager.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCCallFuncND.h"
#include "actions/CCDelayTime.h"
#include "actions/CCHide.h"
#include "actions/CCSequence.h"
#include "actions/CCShow.h"
#include "base_nodes/CCNode.h"

using namespace engine;
using actions_test::CallLog;

namespace {

// Records which node it was called back with.
class NodeReceiver : public CCObject {
public:
    void onNode(CCNode* node) { nodes.push_back(node); }
    void onNodeData(CCNode* node, void* data) {
        nodes.push_back(node);
        datas.push_back(data);
    }

    std::vector<CCNode*> nodes;
    std::vector<void*> datas;
};

// A node whose call-back takes it out of its parent.
class LeavingNode : public CCNode {
public:
    void leave(CCNode* node) {
        node->removeFromParentAndCleanup(true);
        retainCountAfterLeaving = retainCount();
    }
    unsigned int retainCountAfterLeaving = 0;
};

class NodeCallbackTest : public actions_test::PoolTest {
protected:
    void TearDown() override {
        delete manager;
        a->release();
        b->release();
        receiver->release();
        PoolTest::TearDown();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            manager->update(0.5f);
        }
    }

    CCActionManager* manager = new CCActionManager();
    CCNode* a = new CCNode();
    CCNode* b = new CCNode();
    NodeReceiver* receiver = new NodeReceiver();
};

TEST_F(NodeCallbackTest, NodeCallBackPassesTheNodeItRunsOn) {
    manager->addAction(CCCallFuncN::create(receiver, callfuncN_selector(NodeReceiver::onNode)), a, false);
    manager->addAction(
        CCSequence::create(CCDelayTime::create(0.5f),
                           CCCallFuncN::create(receiver, callfuncN_selector(NodeReceiver::onNode)), nullptr),
        b, false);
    frames(3);
    EXPECT_EQ((std::vector<CCNode*>{a, b}), receiver->nodes);
}

TEST_F(NodeCallbackTest, NodeAndDataCallBackPassesTheSameDataAsItsCopy) {
    int payload = 7;
    CCCallFuncND* call = CCCallFuncND::create(receiver, callfuncND_selector(NodeReceiver::onNodeData), &payload);
    auto* copy = static_cast<CCCallFuncND*>(call->copy()->autorelease());
    manager->addAction(call, a, false);
    manager->addAction(copy, b, false);
    frames(1);
    EXPECT_EQ((std::vector<CCNode*>{a, b}), receiver->nodes);
    EXPECT_EQ((std::vector<void*>{&payload, &payload}), receiver->datas);
    EXPECT_EQ(receiver, copy->getTargetCallback());
    EXPECT_EQ(3u, receiver->retainCount()) << "held by the test, the action and its copy";
}

TEST_F(NodeCallbackTest, CallBackThatRemovesItsOwnNodeFromItsParentCompletes) {
    LeavingNode* child = new LeavingNode();
    child->setActionManager(manager);  // so that its cleanup reaches the manager under test
    a->addChild(child);
    // The node is also the selector target, so the action keeps it alive.
    auto* call = CCCallFuncN::create(child, callfuncN_selector(LeavingNode::leave));
    manager->addAction(call, child, false);
    child->release();  // the parent, the manager and the action hold it now
    call->retain();
    actions_test::PoolTest::TearDown();
    engine::CCPoolManager::sharedPoolManager()->push();
    frames(1);
    EXPECT_EQ(nullptr, child->getParent());
    EXPECT_EQ(2u, child->retainCountAfterLeaving) << "the manager's entry and the action";
    EXPECT_EQ(1u, call->retainCount()) << "released by the manager";
    EXPECT_EQ(1u, child->retainCount()) << "only the action holds the node";
    call->release();  // releases the node with it
}

TEST_F(NodeCallbackTest, ShowAndHideSetVisibilityInTheirFirstFrameAndReverseEachOther) {
    manager->addAction(CCHide::create(), a, false);
    b->setVisible(false);
    manager->addAction(CCShow::create(), b, false);
    CCHide::create()->startWithTarget(b);
    EXPECT_FALSE(b->isVisible()) << "starting does nothing by itself";
    frames(1);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(1u, a->retainCount());
    EXPECT_NE(nullptr, dynamic_cast<CCHide*>(CCShow::create()->reverse()));
    EXPECT_NE(nullptr, dynamic_cast<CCShow*>(CCHide::create()->reverse()));
}

}  // namespace

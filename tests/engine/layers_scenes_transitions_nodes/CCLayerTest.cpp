#include <gtest/gtest.h>

#include <vector>

#include "CCDirector.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCSet.h"
#include "keypad_dispatcher/CCKeypadDispatcher.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;

namespace {

// A layer that counts the touches offered to it, one by one or as sets.
class CountingLayer : public CCLayer {
public:
    static CountingLayer* create() {
        CountingLayer* layer = new CountingLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++began;
        return claims;
    }
    void ccTouchesBegan(CCSet*, CCEvent*) override { ++setsBegan; }

    int began = 0;
    int setsBegan = 0;
    bool claims = true;
};

class CCLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
        touch = new CCTouch();
        touches = new CCSet();
        touches->addObject(touch);
    }
    void TearDown() override {
        dispatcher->removeAllDelegates();
        touches->release();
        touch->release();
        CCPoolManager::sharedPoolManager()->pop();
    }
    void tap() { dispatcher->touchesBegan(touches, nullptr); }

    CCTouchDispatcher* dispatcher = nullptr;
    CCTouch* touch = nullptr;
    CCSet* touches = nullptr;
};

TEST_F(CCLayerTest, TouchRegistrationWaitsForEnterAndHappensOnce) {
    CountingLayer* layer = CountingLayer::create();
    layer->setTouchMode(kCCTouchesOneByOne);
    layer->setTouchEnabled(true);
    tap();
    EXPECT_EQ(layer->began, 0) << "not running: nothing registered";

    CCNode* root = CCNode::create();
    root->onEnter();
    root->addChild(layer);
    tap();
    EXPECT_EQ(layer->began, 1);

    layer->setTouchEnabled(true);
    layer->onExit();
    layer->onEnter();
    tap();
    EXPECT_EQ(layer->began, 2) << "registered once";

    root->removeChild(layer, true);
    tap();
    EXPECT_EQ(layer->began, 2) << "exit unregisters";
    root->onExit();
}

TEST_F(CCLayerTest, TouchPriorityRenewsOnlyTargetedRegistrations) {
    CCNode* root = CCNode::create();
    root->onEnter();
    CountingLayer* front = CountingLayer::create();
    CountingLayer* back = CountingLayer::create();
    for (CountingLayer* layer : {back, front}) {
        layer->setTouchMode(kCCTouchesOneByOne);
        layer->setTouchEnabled(true);
        root->addChild(layer);
    }
    tap();
    EXPECT_EQ(front->began, 1) << "the later registration comes first at equal priority";
    EXPECT_EQ(back->began, 0) << "it swallows";

    back->setTouchPriority(-128);
    tap();
    EXPECT_EQ(back->began, 1);
    EXPECT_EQ(front->began, 1);

    CountingLayer* standard = CountingLayer::create();
    standard->setTouchEnabled(true);
    root->addChild(standard);
    back->claims = false;
    front->claims = false;
    tap();
    EXPECT_EQ(standard->setsBegan, 1) << "an all-at-once layer gets the set";
    root->onExit();
}

TEST_F(CCLayerTest, KeypadRegistrationFollowsRunningState) {
    CCArray* handlers = CCDirector::sharedDirector()->getKeypadDispatcher()->getDelegates();
    unsigned int before = handlers->count();
    CCLayer* layer = CCLayer::create();
    layer->setKeypadEnabled(true);
    EXPECT_EQ(handlers->count(), before);
    layer->onEnter();
    EXPECT_EQ(handlers->count(), before + 1);
    layer->setKeypadEnabled(false);
    EXPECT_EQ(handlers->count(), before);
    layer->onExit();
}

TEST_F(CCLayerTest, LayerIsWindowSizedAndPlacesItsCorner) {
    CCLayer* layer = CCLayer::create();
    EXPECT_TRUE(layer->getContentSize().equals(CCDirector::sharedDirector()->getWinSize()));
    layer->setContentSize(CCSize(100, 50));
    layer->setPosition(10, 20);
    EXPECT_FLOAT_EQ(layer->getAnchorPoint().x, 0.5f);
    CCPoint corner = CCPointApplyAffineTransform(CCPointZero, layer->nodeToParentTransform());
    EXPECT_FLOAT_EQ(corner.x, 10);
    EXPECT_FLOAT_EQ(corner.y, 20);
}

}  // namespace

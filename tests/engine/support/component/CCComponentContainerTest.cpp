#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCAutoreleasePool.h"
#include "support/component/CCComponent.h"

using namespace engine;

namespace {

class RecordingComponent : public CCComponent {
public:
    RecordingComponent(const char* name, std::vector<std::string>* log) : m_log(log) {
        setName(name);
        autorelease();
    }
    void update(float) override { m_log->push_back(std::string(getName()) + ":update"); }
    void onEnter() override { m_log->push_back(std::string(getName()) + ":enter"); }
    void onExit() override { m_log->push_back(std::string(getName()) + ":exit"); }

private:
    std::vector<std::string>* m_log;
};

class CCComponentContainerTest : public ::testing::Test {
protected:
    // A component scheduled its owner's update; the nodes go before the log they write to.
    void TearDown() override {
        CCDirector::sharedDirector()->getScheduler()->unscheduleAllWithMinPriority(kCCPrioritySystem + 1);
        CCPoolManager::sharedPoolManager()->pop();
    }

    std::vector<std::string> log;
};

TEST_F(CCComponentContainerTest, AddsByUniqueNameAndUpdatesInOrderOfAddition) {
    CCNode* node = CCNode::create();
    RecordingComponent* b = new RecordingComponent("b", &log);
    RecordingComponent* a = new RecordingComponent("a", &log);
    EXPECT_TRUE(node->addComponent(b));
    EXPECT_TRUE(node->addComponent(a));
    EXPECT_EQ(b->getOwner(), node);

    RecordingComponent* duplicate = new RecordingComponent("b", &log);
    EXPECT_FALSE(node->addComponent(duplicate));
    EXPECT_EQ(duplicate->getOwner(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"b:enter", "a:enter"}));

    log.clear();
    node->onEnter();
    CCDirector::sharedDirector()->getScheduler()->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:update", "a:update"}))
        << "the first component switched the owner's update on";
    node->onExit();
}

TEST_F(CCComponentContainerTest, RemoveTellsExitAndRemoveAllSwitchesUpdateOff) {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    CCNode* node = CCNode::create();
    node->onEnter();
    RecordingComponent* a = new RecordingComponent("a", &log);
    a->retain();
    node->addComponent(a);
    node->addComponent(new RecordingComponent("b", &log));
    EXPECT_FALSE(node->removeComponent("missing"));
    EXPECT_FALSE(node->removeComponent(nullptr));

    log.clear();
    unsigned int heldByContainer = a->retainCount();
    EXPECT_TRUE(node->removeComponent("a"));
    EXPECT_EQ(log, std::vector<std::string>{"a:exit"});
    EXPECT_EQ(a->getOwner(), nullptr);
    EXPECT_EQ(a->retainCount(), heldByContainer - 1) << "the container let go of it";
    a->release();

    log.clear();
    node->removeAllComponents();
    EXPECT_EQ(log, std::vector<std::string>{"b:exit"});
    scheduler->update(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"b:exit"}) << "no update after removeAll";
    node->onExit();
}

TEST_F(CCComponentContainerTest, NodeWithoutComponentsIsNeverScheduledByThem) {
    class CountingNode : public CCNode {
    public:
        void update(float) override { ++updates; }
        int updates = 0;
    };
    CountingNode* node = new CountingNode();
    node->onEnter();
    CCDirector::sharedDirector()->getScheduler()->update(0.1f);
    EXPECT_EQ(node->updates, 0);
    node->onExit();
    node->release();
}

TEST_F(CCComponentContainerTest, DyingNodeTellsItsComponentsExit) {
    CCNode* node = new CCNode();
    // The first add schedules the node (which retains it); removeAll unschedules it again, so
    // the last release below really destroys the node.
    node->addComponent(new RecordingComponent("a", &log));
    node->removeAllComponents();
    node->addComponent(new RecordingComponent("b", &log));
    log.clear();
    node->release();
    EXPECT_EQ(log, std::vector<std::string>{"b:exit"});
}

}  // namespace

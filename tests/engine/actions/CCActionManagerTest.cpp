#include "actions/CCActionManager.h"

#include "ActionProbe.h"
#include "cocoa/CCObject.h"

using namespace engine;
using actions_test::ActionProbe;
using actions_test::CallLog;

namespace {

class ActionManagerTest : public actions_test::PoolTest {
protected:
    void TearDown() override {
        delete manager;
        targetA->release();
        targetB->release();
        PoolTest::TearDown();
    }

    // Adds a probe that only the manager owns, so ".gone" shows the manager's release.
    ActionProbe* add(const std::string& name, CCNode* target, int steps = 1, bool paused = false) {
        auto* probe = new ActionProbe(log, name, steps);
        manager->addAction(probe, target, paused);
        probe->release();
        return probe;
    }

    CallLog log;
    CCActionManager* manager = new CCActionManager();
    CCNode* targetA = new CCNode();
    CCNode* targetB = new CCNode();
};

TEST_F(ActionManagerTest, FinishedActionIsSteppedStoppedAndRemovedInTheSameFrame) {
    add("a", targetA, 2);
    EXPECT_EQ(2u, targetA->retainCount()) << "the entry retains its target";
    manager->update(0.1f);
    manager->update(0.1f);
    EXPECT_EQ((CallLog{"a.start", "a.step", "a.done?", "a.step", "a.done?", "a.stop", "a.gone"}), log);
    EXPECT_EQ(1u, targetA->retainCount()) << "the emptied entry was deleted";
    manager->update(0.1f);
    EXPECT_EQ(7u, log.size());
}

TEST_F(ActionManagerTest, ActionRemovingItselfLivesUntilItsStepReturnsAndIsNeitherAskedNorStopped) {
    ActionProbe* a = add("a", targetA, 1);
    a->onStep = [&] {
        manager->removeAction(a);
        log.push_back("a.still-here " + std::to_string(a->retainCount()));
    };
    manager->update(0.1f);
    EXPECT_EQ((CallLog{"a.start", "a.step", "a.still-here 1", "a.gone"}), log);
    EXPECT_EQ(1u, targetA->retainCount());
}

TEST_F(ActionManagerTest, RemovingAllActionsOfTheTargetBeingUpdatedKeepsOtherTargetsRunning) {
    ActionProbe* a1 = add("a1", targetA, 0);
    add("a2", targetA, 0);
    add("b", targetB, 0);
    a1->onStep = [&] { manager->removeAllActionsFromTarget(targetA); };
    log.clear();
    manager->update(0.1f);
    EXPECT_EQ((CallLog{"a1.step", "a2.gone", "a1.gone", "b.step", "b.done?"}), log);
    EXPECT_EQ(1u, targetA->retainCount()) << "A's entry was deleted after its turn";
    EXPECT_EQ(2u, targetB->retainCount());
}

TEST_F(ActionManagerTest, ActionsAddedDuringThePassAreSteppedInTheSamePass) {
    ActionProbe* a = add("a", targetA, 0);
    bool added = false;
    a->onStep = [&] {
        if (!added) {
            added = true;
            add("a-late", targetA, 0);
            add("b-new", targetB, 0);
        }
    };
    log.clear();
    manager->update(0.1f);
    EXPECT_EQ(
        (CallLog{"a-late.start", "b-new.start", "a.done?", "a-late.step", "a-late.done?", "b-new.step", "b-new.done?"}),
        CallLog(log.begin() + 1, log.end()));
}

TEST_F(ActionManagerTest, RemovalsInsideAStepDoNotSkipTheFollowingActions) {
    struct Case {
        const char* name;
        int actor;                 // the action whose step removes others
        std::vector<int> removed;  // in this order, from {a0, a1, a2, a3}
        CallLog stepped;
    };
    const Case cases[] = {
        {"a lower index", 1, {0}, {"a0", "a1", "a2", "a3"}},
        {"itself", 1, {1}, {"a0", "a1", "a2", "a3"}},
        {"a higher index", 1, {2}, {"a0", "a1", "a3"}},
        {"itself, then a lower index", 1, {1, 0}, {"a0", "a1", "a2", "a3"}},
        {"itself at index 0, then the next one", 0, {0, 1}, {"a0", "a2", "a3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCNode* target = new CCNode();
        std::vector<ActionProbe*> probes;
        for (int i = 0; i < 4; ++i) {
            probes.push_back(add("a" + std::to_string(i), target, 0));
        }
        probes[c.actor]->onStep = [&] {
            for (int i : c.removed) {
                manager->removeAction(probes[i]);
            }
        };
        log.clear();
        manager->update(0.1f);
        CallLog stepped;
        for (const auto& line : log) {
            if (line.size() > 5 && line.compare(line.size() - 5, 5, ".step") == 0) {
                stepped.push_back(line.substr(0, line.size() - 5));
            }
        }
        EXPECT_EQ(c.stepped, stepped);
        manager->removeAllActionsFromTarget(target);
        EXPECT_EQ(1u, target->retainCount());
        target->release();
    }
}

TEST_F(ActionManagerTest, StopThatRemovesTheFinishedActionReleasesItOnce) {
    ActionProbe* a = add("a", targetA, 1);
    a->onStop = [&] { manager->removeAllActionsFromTarget(targetA); };
    manager->update(0.1f);
    EXPECT_EQ((CallLog{"a.start", "a.step", "a.done?", "a.stop", "a.gone"}), log);
    EXPECT_EQ(1u, targetA->retainCount());
}

TEST_F(ActionManagerTest, TargetsRunInFirstArrivalOrderAndActionsInAddedOrder) {
    add("b1", targetB, 0);
    add("a1", targetA, 0);
    add("b2", targetB, 0);
    log.clear();
    manager->update(0.1f);
    EXPECT_EQ((CallLog{"b1.step", "b1.done?", "b2.step", "b2.done?", "a1.step", "a1.done?"}), log);
}

TEST_F(ActionManagerTest, PausedTargetsDoNotAdvanceAndLoseThePausedFrames) {
    ActionProbe* a = add("a", targetA, 0, /*paused=*/true);
    ActionProbe* a2 = add("a2", targetA, 0, /*paused=*/false);  // the entry stays paused
    manager->update(0.5f);
    EXPECT_EQ(0, a->steps());
    EXPECT_EQ(0, a2->steps());
    manager->resumeTarget(targetA);
    manager->update(0.25f);
    EXPECT_EQ(1, a->steps());
    EXPECT_FLOAT_EQ(0.25f, a->lastDt());
    manager->pauseTarget(targetA);
    manager->update(0.1f);
    EXPECT_EQ(1, a2->steps());
    // Targets without an entry are ignored.
    manager->pauseTarget(targetB);
    manager->resumeTarget(targetB);
    add("b", targetB, 0, true);
    manager->update(0.1f);
    EXPECT_EQ((CallLog{"b.start"}), CallLog(log.end() - 1, log.end()));
}

TEST_F(ActionManagerTest, TagLookupsAndRemovals) {
    ActionProbe* a1 = add("a1", targetA, 0);
    ActionProbe* a2 = add("a2", targetA, 0);
    ActionProbe* a3 = add("a3", targetA, 0);
    a1->setTag(7);
    a2->setTag(5);
    a3->setTag(5);
    EXPECT_EQ(a2, manager->getActionByTag(5, targetA));
    EXPECT_EQ(nullptr, manager->getActionByTag(9, targetA));
    EXPECT_EQ(nullptr, manager->getActionByTag(5, targetB));
    manager->removeActionByTag(5, targetB);
    manager->removeActionByTag(5, targetA);
    EXPECT_EQ("a2.gone", log.back()) << "only the first match goes";
    EXPECT_EQ(a3, manager->getActionByTag(5, targetA));
    // removeActionByTag also compares the start target.
    a1->setOriginalTarget(targetB);
    manager->removeActionByTag(7, targetA);
    EXPECT_EQ(a1, manager->getActionByTag(7, targetA));
}

TEST_F(ActionManagerTest, NullAndUnknownArgumentsDoNothing) {
    add("a", targetA, 0);
    manager->removeAction(nullptr);
    manager->removeAllActionsFromTarget(nullptr);
    manager->removeAllActionsFromTarget(targetB);
    ActionProbe* stray = ActionProbe::create(log, "stray");
    manager->removeAction(stray);
    stray->startWithTarget(targetA);
    manager->removeAction(stray);  // its target has an entry, but not this action
    manager->update(0.1f);
    EXPECT_EQ("a.done?", log.back());
    EXPECT_EQ(2u, targetA->retainCount());
}

TEST_F(ActionManagerTest, DestructorReleasesEveryTargetAndAction) {
    add("a", targetA, 0);
    add("b", targetB, 0);
    delete manager;
    manager = nullptr;
    EXPECT_EQ((CallLog{"a.start", "b.start", "a.gone", "b.gone"}), log);
    EXPECT_EQ(1u, targetA->retainCount());
    EXPECT_EQ(1u, targetB->retainCount());
}

TEST(ActionTest, NewActionHasInvalidTagAndItsCopyKeepsTheTagButNoTarget) {
    CCAction* action = new CCAction();
    EXPECT_EQ(kCCActionTagInvalid, action->getTag());
    CCNode* target = new CCNode();
    action->setTag(42);
    action->startWithTarget(target);
    auto* copy = static_cast<CCAction*>(action->copy());
    EXPECT_EQ(42, copy->getTag());
    EXPECT_EQ(nullptr, copy->getTarget());
    EXPECT_EQ(nullptr, copy->getOriginalTarget());
    EXPECT_EQ(1u, copy->retainCount());
    action->stop();
    EXPECT_EQ(nullptr, action->getTarget());
    EXPECT_EQ(target, action->getOriginalTarget());
    copy->release();
    action->release();
    target->release();
}

}  // namespace

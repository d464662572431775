#include "actions/CCCallFunc.h"

#include "ActionProbe.h"
#include "actions/CCActionManager.h"
#include "actions/CCCallFuncO.h"
#include "actions/CCRepeat.h"
#include "actions/CCSequence.h"
#include "cocoa/CCString.h"

using namespace engine;
using actions_test::CallLog;
using actions_test::TimeProbe;

namespace {

// Records the call-backs it receives.
class Receiver : public CCObject {
public:
    void onCall() { calls.push_back("call"); }
    void onObject(CCObject* object) {
        calls.push_back(std::string("object ") + static_cast<CCString*>(object)->getCString());
    }
    void onStopAll() {
        calls.push_back("stop all");
        manager->removeAllActionsFromTarget(target);
    }

    CallLog calls;
    CCActionManager* manager = nullptr;
    CCNode* target = nullptr;
};

class CallFuncTest : public actions_test::PoolTest {
protected:
    void TearDown() override {
        delete manager;
        target->release();
        receiver->release();
        PoolTest::TearDown();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            manager->update(0.5f);
        }
    }

    CallLog log;
    CCActionManager* manager = new CCActionManager();
    CCNode* target = new CCNode();
    Receiver* receiver = new Receiver();
};

TEST_F(CallFuncTest, CallBackFiresOnceInItsFirstFrameAndHoldsItsSelectorTarget) {
    CCCallFunc* call = CCCallFunc::create(receiver, callfunc_selector(Receiver::onCall));
    EXPECT_EQ(2u, receiver->retainCount());
    manager->addAction(call, target, false);
    call->startWithTarget(target);
    EXPECT_TRUE(receiver->calls.empty()) << "starting does not call back";
    frames(3);
    EXPECT_EQ((CallLog{"call"}), receiver->calls);
    EXPECT_EQ(1u, target->retainCount()) << "finished and removed";
}

TEST_F(CallFuncTest, ObjectCallBackPassesItsRetainedObject) {
    CCString* text = CCString::create("hello");
    CCCallFuncO* call = CCCallFuncO::create(receiver, callfuncO_selector(Receiver::onObject), text);
    EXPECT_EQ(2u, text->retainCount());
    auto* copy = static_cast<CCCallFuncO*>(call->copy());
    EXPECT_EQ(3u, text->retainCount()) << "the copy holds the object too";
    EXPECT_EQ(text, copy->getObject());
    copy->release();
    manager->addAction(call, target, false);
    frames(1);
    EXPECT_EQ((CallLog{"object hello"}), receiver->calls);
}

TEST_F(CallFuncTest, ReverseIsACopyThatCallsBackAgain) {
    CCCallFunc* call = CCCallFunc::create(receiver, callfunc_selector(Receiver::onCall));
    call->setTag(3);
    CCFiniteTimeAction* reversed = call->reverse();
    EXPECT_NE(call, reversed);
    EXPECT_EQ(3, reversed->getTag());
    EXPECT_EQ(receiver, static_cast<CCCallFunc*>(reversed)->getTargetCallback());
    manager->addAction(call, target, false);
    manager->addAction(reversed, target, false);
    frames(1);
    EXPECT_EQ((CallLog{"call", "call"}), receiver->calls);
}

TEST_F(CallFuncTest, CallBacksInsideSequencesFireWhenTheTimelineReachesThem) {
    CCSequence* sequence = CCSequence::create(TimeProbe::create(log, "a", 1),
                                              CCCallFunc::create(receiver, callfunc_selector(Receiver::onCall)),
                                              TimeProbe::create(log, "b", 1), nullptr);
    manager->addAction(CCRepeat::create(sequence, 2), target, false);
    frames(1);
    EXPECT_TRUE(receiver->calls.empty());
    frames(2);
    EXPECT_EQ((CallLog{"call"}), receiver->calls);
    frames(6);
    EXPECT_EQ((CallLog{"call", "call"}), receiver->calls);
    EXPECT_EQ(1u, target->retainCount());
}

TEST_F(CallFuncTest, CallBackThatStopsItsTargetsActionsEndsTheSequenceSafely) {
    receiver->manager = manager;
    receiver->target = target;
    manager->addAction(CCSequence::create(CCCallFunc::create(receiver, callfunc_selector(Receiver::onStopAll)),
                                          TimeProbe::create(log, "after", 1), nullptr),
                       target, false);
    TimeProbe* other = TimeProbe::create(log, "other", 5);
    CCNode* otherTarget = new CCNode();
    manager->addAction(other, otherTarget, false);
    log.clear();
    frames(2);
    EXPECT_EQ((CallLog{"stop all"}), receiver->calls);
    // The sequence finishes the frame it is in, then is gone; other targets still run.
    EXPECT_EQ((CallLog{"after start", "after 0.00", "other 0.00", "other 0.10"}), log);
    EXPECT_EQ(1u, target->retainCount());
    manager->removeAllActionsFromTarget(otherTarget);
    otherTarget->release();
}

TEST_F(CallFuncTest, ObjectCallBackAnswersTheCallFuncClassId) {
    CCCallFuncO* call = CCCallFuncO::create(receiver, callfuncO_selector(Receiver::onObject), CCString::create(""));
    EXPECT_EQ(TypeInfo::getHashCodeByString("N6engine10CCCallFuncE"), call->getClassTypeInfo());
}

}  // namespace

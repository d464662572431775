#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCSet.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;

namespace {

// Logs every call as "<name>:<call>"; optional hooks run inside ccTouchBegan.
class Delegate : public CCObject, public CCTouchDelegate {
public:
    Delegate(std::string name, std::vector<std::string>* log, bool claims = true)
        : name(std::move(name)), log(log), claims(claims) {}

    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        record("began");
        if (onBegan) {
            onBegan();
        }
        return claims;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { record("moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { record("ended"); }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { record("cancelled"); }
    void ccTouchesBegan(CCSet* set, CCEvent*) override { record("setBegan", set); }
    void ccTouchesMoved(CCSet* set, CCEvent*) override { record("setMoved", set); }
    void ccTouchesEnded(CCSet* set, CCEvent*) override { record("setEnded", set); }
    void ccTouchesCancelled(CCSet* set, CCEvent*) override { record("setCancelled", set); }

    std::string name;
    std::vector<std::string>* log;
    bool claims;
    std::function<void()> onBegan;

private:
    void record(const char* what) { log->push_back(name + ":" + what); }
    void record(const char* what, CCSet* set) {
        log->push_back(name + ":" + what + "x" + std::to_string(set->count()));
    }
};

class CCTouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatcher = new CCTouchDispatcher();
        dispatcher->init();
        touches = new CCSet();
        for (int i = 0; i < 2; ++i) {
            CCTouch* touch = new CCTouch();
            touch->setTouchInfo(i, 10.0f * i, 20.0f);
            touches->addObject(touch);
            touch->release();
        }
        single = new CCSet();
        single->addObject(*touches->begin());
    }
    void TearDown() override {
        for (Delegate* d : delegates) {
            d->release();
        }
        single->release();
        touches->release();
        dispatcher->release();
        CCPoolManager::sharedPoolManager()->pop();
    }

    Delegate* make(const char* name, bool claims = true) {
        delegates.push_back(new Delegate(name, &log, claims));
        return delegates.back();
    }

    void allPhases(CCSet* set) {
        dispatcher->touchesBegan(set, nullptr);
        dispatcher->touchesMoved(set, nullptr);
        dispatcher->touchesEnded(set, nullptr);
    }

    CCTouchDispatcher* dispatcher = nullptr;
    CCSet* touches = nullptr;
    CCSet* single = nullptr;
    std::vector<Delegate*> delegates;
    std::vector<std::string> log;
};

TEST_F(CCTouchDispatcherTest, PriorityOrderClaimingAndSwallowing) {
    struct Case {
        const char* name;
        bool aClaims;
        bool aSwallows;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"claimed and swallowed never reaches B", true, true, {"A:began", "A:moved", "A:ended"}},
        {"refused goes on to B", false, true, {"A:began", "B:began", "B:moved", "B:ended"}},
        {"claimed without swallowing is shared",
         true,
         false,
         {"A:began", "B:began", "A:moved", "B:moved", "A:ended", "B:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Delegate* a = make("A", c.aClaims);
        Delegate* b = make("B");
        dispatcher->addTargetedDelegate(b, 0, true);
        dispatcher->addTargetedDelegate(a, -128, c.aSwallows);
        allPhases(single);
        EXPECT_EQ(log, c.expected);
        dispatcher->removeAllDelegates();
    }
}

TEST_F(CCTouchDispatcherTest, EqualPriorityOffersTheLaterRegistrationFirst) {
    Delegate* first = make("first", false);
    Delegate* second = make("second", false);
    dispatcher->addTargetedDelegate(first, 5, true);
    dispatcher->addTargetedDelegate(second, 5, true);
    dispatcher->addTargetedDelegate(first, -10, true);
    dispatcher->touchesBegan(single, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"second:began", "first:began"}))
        << "a second registration of the same delegate is ignored";
}

TEST_F(CCTouchDispatcherTest, StandardHandlersGetWhatTargetedHandlersDidNotSwallow) {
    Delegate* swallower = make("T");
    swallower->claims = true;
    Delegate* standard = make("S");
    dispatcher->addTargetedDelegate(swallower, 0, true);
    dispatcher->addStandardDelegate(standard, 0);

    dispatcher->touchesBegan(single, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"T:began"}) << "everything swallowed: no set call";

    log.clear();
    swallower->claims = false;
    dispatcher->touchesBegan(touches, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"T:began", "T:began", "S:setBeganx2"}));
    EXPECT_EQ(touches->count(), 2) << "the caller's set is never changed";

    log.clear();
    dispatcher->removeDelegate(swallower);
    dispatcher->touchesEnded(touches, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"S:setEndedx2"});
}

TEST_F(CCTouchDispatcherTest, ChangesDuringDispatchSettleAfterTheEvent) {
    Delegate* self = make("self", false);
    Delegate* newcomer = make("new", false);
    self->onBegan = [&] {
        dispatcher->removeDelegate(self);
        dispatcher->addTargetedDelegate(newcomer, -1, true);
    };
    dispatcher->addTargetedDelegate(self, 0, true);
    dispatcher->touchesBegan(touches, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"self:began", "self:began"}))
        << "the removed delegate gets the rest of the event, the new one nothing";

    log.clear();
    dispatcher->touchesBegan(single, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"new:began"});
}

TEST_F(CCTouchDispatcherTest, RemoveThenAddInsideAnEventKeepsTheOldRegistration) {
    Delegate* trigger = make("trigger", false);
    Delegate* other = make("other", false);
    Delegate* transient = make("transient", false);
    dispatcher->addTargetedDelegate(trigger, -100, true);
    dispatcher->addTargetedDelegate(other, 0, true);
    trigger->onBegan = [&] {
        dispatcher->removeDelegate(other);
        dispatcher->addTargetedDelegate(other, -200, true);
        dispatcher->addTargetedDelegate(transient, -300, true);
        dispatcher->removeDelegate(transient);
    };
    dispatcher->touchesBegan(single, nullptr);
    trigger->onBegan = nullptr;
    log.clear();
    dispatcher->touchesBegan(single, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"trigger:began", "other:began"}))
        << "other keeps priority 0; transient was never registered";
}

TEST_F(CCTouchDispatcherTest, RemoveAllDuringDispatchQuitsAfterwards) {
    Delegate* a = make("A", false);
    Delegate* b = make("B", false);
    a->onBegan = [&] { dispatcher->removeAllDelegates(); };
    dispatcher->addTargetedDelegate(a, 0, true);
    dispatcher->addTargetedDelegate(b, 1, true);
    dispatcher->touchesBegan(single, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"A:began", "B:began"}));
    log.clear();
    dispatcher->touchesBegan(single, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(CCTouchDispatcherTest, EventsAreDroppedWhileDispatchIsOff) {
    Delegate* a = make("A");
    dispatcher->addTargetedDelegate(a, 0, true);
    dispatcher->setDispatchEvents(false);
    dispatcher->touchesBegan(single, nullptr);
    EXPECT_TRUE(log.empty());
    dispatcher->setDispatchEvents(true);
    dispatcher->touchesMoved(single, nullptr);
    EXPECT_TRUE(log.empty()) << "the dropped began claimed nothing";
}

TEST_F(CCTouchDispatcherTest, HandlersKeepTheirDelegatesAlive) {
    Delegate* a = make("A");
    unsigned int before = a->retainCount();
    dispatcher->addTargetedDelegate(a, 0, true);
    dispatcher->addStandardDelegate(a, 0);
    EXPECT_EQ(a->retainCount(), before + 2);
    dispatcher->removeDelegate(a);
    CCPoolManager::sharedPoolManager()->pop();  // the handlers were autoreleased
    EXPECT_EQ(a->retainCount(), before) << "one removal drops both registrations";
}

TEST(CCTouchTest, SetTouchInfoKeepsPreviousAndStartPoints) {
    CCTouch* touch = new CCTouch();
    touch->setTouchInfo(3, 1, 2);
    EXPECT_EQ(touch->getID(), 3);
    EXPECT_FLOAT_EQ(touch->getPreviousLocationInView().x, 0);
    touch->setTouchInfo(3, 5, 6);
    EXPECT_FLOAT_EQ(touch->getLocationInView().x, 5);
    EXPECT_FLOAT_EQ(touch->getLocationInView().y, 6);
    EXPECT_FLOAT_EQ(touch->getPreviousLocationInView().x, 1);
    EXPECT_FLOAT_EQ(touch->getPreviousLocationInView().y, 2);
    touch->release();
}

}  // namespace

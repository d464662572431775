#include <cfloat>

#include "ActionProbe.h"
#include "actions/CCActionEase.h"
#include "actions/CCDelayTime.h"
#include "actions/CCRepeat.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "cocoa/CCArray.h"

using namespace engine;
using actions_test::CallLog;
using actions_test::InstantProbe;
using actions_test::run;
using actions_test::TimeProbe;

namespace {

class IntervalTest : public actions_test::PoolTest {
protected:
    void TearDown() override {
        target->release();
        PoolTest::TearDown();
    }

    TimeProbe* probe(const std::string& name, float duration) { return TimeProbe::create(log, name, duration); }

    CallLog log;
    CCNode* target = new CCNode();
};

TEST_F(IntervalTest, FirstStepGivesNoTimeAndZeroDurationTakesTwoFrames) {
    struct Case {
        float duration;
        std::vector<float> frames;
        CallLog updates;
        std::vector<bool> done;
    };
    const Case cases[] = {
        {1.0f, {0.5f, 0.5f, 0.5f}, {"p 0.00", "p 0.50", "p 1.00"}, {false, false, true}},
        {0.0f, {0.1f, 0.1f}, {"p 0.00", "p 1.00"}, {false, true}},
        {2.0f, {0.3f, 0.5f, 5.0f}, {"p 0.00", "p 0.25", "p 1.00"}, {false, false, true}},
    };
    for (const Case& c : cases) {
        log.clear();
        TimeProbe* p = probe("p", c.duration);
        if (c.duration == 0) {
            EXPECT_EQ(FLT_EPSILON, p->getDuration());
        }
        p->startWithTarget(target);
        std::vector<bool> done;
        for (float dt : c.frames) {
            p->step(dt);
            done.push_back(p->isDone());
        }
        EXPECT_EQ(c.updates, CallLog(log.begin() + 1, log.end()));
        EXPECT_EQ(c.done, done);
    }
}

TEST_F(IntervalTest, SequenceSplitsItsTimeAndFinishesTheFirstActionBeforeTheSecond) {
    struct Case {
        const char* name;
        std::initializer_list<float> frames;
        CallLog expected;
    };
    const Case cases[] = {
        {"even frames",
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         {"a start", "a 0.00", "a 0.50", "a 1.00", "a stop", "b start", "b 0.00", "b 0.50", "b 1.00", "b stop"}},
        {"one frame over the split to the end",
         {0.1f, 5.0f},
         {"a start", "a 0.00", "a 1.00", "a stop", "b start", "b 1.00", "b stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        CCSequence* sequence = CCSequence::createWithTwoActions(probe("a", 1), probe("b", 1));
        EXPECT_FLOAT_EQ(2.0f, sequence->getDuration());
        run(sequence, target, c.frames);
        EXPECT_TRUE(sequence->isDone());
        sequence->stop();
        EXPECT_EQ(c.expected, log);
    }
}

TEST_F(IntervalTest, SequenceRunsAnInstantFirstActionInItsFirstFrame) {
    CCSequence* sequence = CCSequence::createWithTwoActions(InstantProbe::create(log, "i"), probe("b", 1));
    run(sequence, target, {0.1f});
    EXPECT_EQ((CallLog{"i start", "i 1.00", "i stop", "b start", "b 0.00"}), log);
}

TEST_F(IntervalTest, SequenceCreateForms) {
    EXPECT_EQ(nullptr, CCSequence::create(static_cast<CCFiniteTimeAction*>(nullptr), nullptr));
    EXPECT_EQ(nullptr, CCSequence::create(CCArray::create()));

    CCSequence* single = CCSequence::create(probe("a", 1), nullptr);
    EXPECT_FLOAT_EQ(1.0f, single->getDuration());
    run(single, target, {0.1f, 1.0f});
    EXPECT_TRUE(single->isDone());
    EXPECT_EQ((CallLog{"a start", "a 0.00", "a 1.00", "a stop"}), log);

    CCArray* array = CCArray::create();
    array->addObject(probe("x", 1));
    EXPECT_FLOAT_EQ(1.0f, CCSequence::create(array)->getDuration());

    CCSequence* listed = CCSequence::create(probe("a", 1), probe("b", 2), probe("c", 3), nullptr);
    array->removeAllObjects();
    for (const char* name : {"a", "b", "c"}) {
        array->addObject(probe(name, static_cast<float>(name[0] - 'a' + 1)));
    }
    CCSequence* fromArray = CCSequence::create(array);
    for (CCSequence* sequence : {listed, fromArray}) {
        log.clear();
        EXPECT_FLOAT_EQ(6.0f, sequence->getDuration());
        run(sequence, target, {0.1f, 1.0f, 2.0f, 3.0f});
        EXPECT_EQ((CallLog{"a start", "a 0.00", "a 1.00", "a stop", "b start", "b 0.00", "b 1.00", "b stop", "c start",
                           "c 0.00", "c 1.00"}),
                  log);
    }
}

TEST_F(IntervalTest, RepeatRestartsTheInnerActionAtEachRunBoundary) {
    CCSequence* steps = CCSequence::create(probe("a", 1), probe("b", 1), probe("c", 1), nullptr);
    CCRepeat* repeat = CCRepeat::create(steps, 3);
    EXPECT_FLOAT_EQ(9.0f, repeat->getDuration());
    run(repeat, target, {0.1f, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_TRUE(repeat->isDone());
    EXPECT_EQ(3, std::count(log.begin(), log.end(), "a start"));
    EXPECT_EQ(3, std::count(log.begin(), log.end(), "c stop"));
    EXPECT_EQ("c stop", log.back());
}

TEST_F(IntervalTest, RepeatFrameOverSeveralBoundariesCompletesEachRun) {
    CCRepeat* repeat = CCRepeat::create(probe("a", 1), 3);
    run(repeat, target, {0.1f, 2.5f});
    EXPECT_EQ((CallLog{"a start", "a 0.00", "a 1.00", "a stop", "a start", "a 1.00", "a stop", "a start", "a 0.50"}),
              log);
    repeat->step(0.5f);
    EXPECT_TRUE(repeat->isDone());
    EXPECT_EQ((CallLog{"a 1.00", "a stop"}), CallLog(log.end() - 2, log.end()));
}

TEST_F(IntervalTest, RepeatFinishesWhateverTheRoundingOfItsRunBoundaries) {
    for (unsigned int times : {2u, 3u, 10u, 18u, 26u}) {
        SCOPED_TRACE(times);
        log.clear();
        CCRepeat* repeat = CCRepeat::create(probe("a", 1), times);
        repeat->startWithTarget(target);
        repeat->step(0);
        for (unsigned int i = 0; i < times * 4 && !repeat->isDone(); ++i) {
            repeat->step(0.25f);
        }
        EXPECT_TRUE(repeat->isDone());
        EXPECT_EQ(static_cast<long>(times), std::count(log.begin(), log.end(), "a stop"));
        EXPECT_EQ((CallLog{"a 1.00", "a stop"}), CallLog(log.end() - 2, log.end()));
    }
}

TEST_F(IntervalTest, RepeatOfAnInstantActionRunsItOncePerCount) {
    CCRepeat* repeat = CCRepeat::create(InstantProbe::create(log, "i"), 3);
    run(repeat, target, {0.1f, 0.1f});
    EXPECT_TRUE(repeat->isDone());
    EXPECT_EQ(3, std::count(log.begin(), log.end(), "i 1.00"));
}

TEST_F(IntervalTest, RepeatForeverCarriesTheOvershootAndItsStopLeavesTheInnerAction) {
    CCRepeatForever* forever = CCRepeatForever::create(probe("a", 1));
    EXPECT_EQ(0.0f, forever->getDuration());
    run(forever, target, {0.1f, 0.6f, 0.6f});
    EXPECT_FALSE(forever->isDone());
    forever->stop();
    EXPECT_EQ((CallLog{"a start", "a 0.00", "a 0.60", "a 1.00", "a start", "a 0.00", "a 0.20"}), log);
    EXPECT_EQ(0.0f, static_cast<CCRepeatForever*>(forever->copy()->autorelease())->getDuration());
}

TEST_F(IntervalTest, SpawnLastsAsLongAsItsLongerActionAndPadsTheShorterOne) {
    CCSpawn* spawn = CCSpawn::createWithTwoActions(probe("a", 1), probe("b", 2));
    EXPECT_FLOAT_EQ(2.0f, spawn->getDuration());
    run(spawn, target, {0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_TRUE(spawn->isDone());
    EXPECT_EQ((CallLog{"b start", "a start", "a 0.00", "b 0.00", "a 0.50", "b 0.25", "a 1.00", "a stop", "b 0.50",
                       "b 0.75", "b 1.00"}),
              log);

    // The reverse keeps the padding: the reversed short action starts half way.
    log.clear();
    CCActionInterval* reversed = spawn->reverse();
    EXPECT_FLOAT_EQ(2.0f, reversed->getDuration());
    run(reversed, target, {0.1f, 0.5f, 0.5f});
    EXPECT_EQ((CallLog{"b' start", "b' 0.00", "b' 0.25", "a' start", "a' 0.00", "b' 0.50"}), log);

    log.clear();
    CCSpawn* three = CCSpawn::create(probe("a", 1), probe("b", 1), probe("c", 3), nullptr);
    EXPECT_FLOAT_EQ(3.0f, three->getDuration());
    EXPECT_EQ(nullptr, CCSpawn::create(static_cast<CCFiniteTimeAction*>(nullptr), nullptr));
    EXPECT_FLOAT_EQ(1.0f, CCSpawn::create(probe("a", 1), nullptr)->getDuration());
}

TEST_F(IntervalTest, SequenceReversePlaysTheReversedSecondActionFirst) {
    CCActionInterval* reversed = CCSequence::createWithTwoActions(probe("a", 1), probe("b", 1))->reverse();
    run(reversed, target, {0.1f, 1.0f});
    EXPECT_EQ((CallLog{"b' start", "b' 0.00", "b' 1.00", "b' stop", "a' start", "a' 0.00"}), log);
}

TEST_F(IntervalTest, CompositesWithAnIrreversibleActionHaveNoReverse) {
    auto plain = [] {
        auto* action = new CCActionInterval();
        action->initWithDuration(1);
        return static_cast<CCActionInterval*>(action->autorelease());
    };
    EXPECT_EQ(nullptr, plain()->reverse());
    EXPECT_EQ(nullptr, CCSequence::createWithTwoActions(probe("a", 1), plain())->reverse());
    EXPECT_EQ(nullptr, CCSequence::createWithTwoActions(plain(), probe("a", 1))->reverse());
    EXPECT_EQ(nullptr, CCSpawn::createWithTwoActions(probe("a", 1), plain())->reverse());
    EXPECT_EQ(nullptr, CCRepeat::create(plain(), 2)->reverse());
    EXPECT_EQ(nullptr, CCRepeatForever::create(plain())->reverse());
    EXPECT_EQ(nullptr, CCActionEase::create(plain())->reverse());
}

TEST_F(IntervalTest, CopiesOfCompositesRunCopiesOfTheirInnerActions) {
    struct Case {
        const char* name;
        std::function<CCActionInterval*()> make;
        CallLog expected;
    };
    const Case cases[] = {
        {"sequence",
         [&] { return CCSequence::createWithTwoActions(probe("a", 1), probe("b", 1)); },
         {"a+ start", "a+ 0.00"}},
        {"spawn",
         [&] { return CCSpawn::createWithTwoActions(probe("a", 1), probe("b", 1)); },
         {"a+ start", "b+ start", "a+ 0.00", "b+ 0.00"}},
        {"repeat", [&] { return CCRepeat::create(probe("a", 1), 2); }, {"a+ start", "a+ 0.00"}},
        {"forever", [&] { return CCRepeatForever::create(probe("a", 1)); }, {"a+ start", "a+ 0.00"}},
        {"ease", [&] { return CCActionEase::create(probe("a", 1)); }, {"a+ start", "a+ 0.00"}},
        {"delay", [] { return CCDelayTime::create(1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCActionInterval* original = c.make();
        original->setTag(5);
        auto* copy = static_cast<CCActionInterval*>(original->copy()->autorelease());
        EXPECT_NE(original, copy);
        EXPECT_EQ(5, copy->getTag());
        EXPECT_FLOAT_EQ(original->getDuration(), copy->getDuration());
        log.clear();
        run(copy, target, {0.1f});
        EXPECT_EQ(c.expected, log);
    }
}

}  // namespace

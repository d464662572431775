#include <cfloat>
#include <cmath>
#include <functional>

#include "ActionProbe.h"
#include "actions/CCEaseBackIn.h"
#include "actions/CCEaseBackInOut.h"
#include "actions/CCEaseBackOut.h"
#include "actions/CCEaseBounceIn.h"
#include "actions/CCEaseBounceInOut.h"
#include "actions/CCEaseBounceOut.h"
#include "actions/CCEaseElasticIn.h"
#include "actions/CCEaseElasticInOut.h"
#include "actions/CCEaseElasticOut.h"
#include "actions/CCEaseIn.h"
#include "actions/CCEaseInOut.h"
#include "actions/CCEaseOut.h"

using namespace engine;
using actions_test::CallLog;
using actions_test::TimeProbe;

namespace {

using MakeEase = std::function<CCActionEase*(CCActionInterval*)>;

class EaseTest : public actions_test::PoolTest {
protected:
    void TearDown() override {
        target->release();
        PoolTest::TearDown();
    }

    // The time the ease hands its inner action for t.
    float eased(const MakeEase& make, float t) {
        TimeProbe* inner = TimeProbe::create(log, "inner", 1);
        CCActionEase* ease = make(inner);
        ease->startWithTarget(target);
        ease->update(t);
        return inner->lastT();
    }

    CallLog log;
    CCNode* target = new CCNode();
};

const MakeEase kEaseIn2 = [](CCActionInterval* a) { return CCEaseIn::create(a, 2); };
const MakeEase kEaseOut2 = [](CCActionInterval* a) { return CCEaseOut::create(a, 2); };
const MakeEase kEaseInOut2 = [](CCActionInterval* a) { return CCEaseInOut::create(a, 2); };
const MakeEase kElasticIn = [](CCActionInterval* a) { return CCEaseElasticIn::create(a, 0.3f); };
const MakeEase kElasticOut = [](CCActionInterval* a) { return CCEaseElasticOut::create(a, 0.3f); };
const MakeEase kElasticInOut0 = [](CCActionInterval* a) { return CCEaseElasticInOut::create(a, 0); };
const MakeEase kBounceIn = [](CCActionInterval* a) { return CCEaseBounceIn::create(a); };
const MakeEase kBounceOut = [](CCActionInterval* a) { return CCEaseBounceOut::create(a); };
const MakeEase kBounceInOut = [](CCActionInterval* a) { return CCEaseBounceInOut::create(a); };
const MakeEase kBackIn = [](CCActionInterval* a) { return CCEaseBackIn::create(a); };
const MakeEase kBackOut = [](CCActionInterval* a) { return CCEaseBackOut::create(a); };
const MakeEase kBackInOut = [](CCActionInterval* a) { return CCEaseBackInOut::create(a); };

TEST_F(EaseTest, CurveValues) {
    struct Case {
        const char* name;
        MakeEase make;
        float t;
        float expected;
    };
    const Case cases[] = {
        {"in 2", kEaseIn2, 0.5f, 0.25f},
        {"in 2", kEaseIn2, 0.25f, 0.0625f},
        {"out 2", kEaseOut2, 0.25f, 0.5f},
        {"in-out 2, first half", kEaseInOut2, 0.25f, 0.125f},
        {"in-out 2, second half", kEaseInOut2, 0.75f, 0.875f},
        {"elastic in", kElasticIn, 0.5f, -0.015625f},
        {"elastic out", kElasticOut, 0.5f, 1.015625f},
        {"elastic in-out, first half", kElasticInOut0, 0.25f, 0.0119694f},
        {"elastic in-out, second half", kElasticInOut0, 0.75f, 0.9880306f},
        {"bounce out, first arc", kBounceOut, 0.2f, 0.3025f},
        {"bounce out, second arc", kBounceOut, 0.5f, 0.765625f},
        {"bounce out, third arc", kBounceOut, 0.8f, 0.94f},
        {"bounce out, last arc", kBounceOut, 0.95f, 0.98453125f},
        {"bounce in", kBounceIn, 0.8f, 0.6975f},
        {"bounce in-out, first half", kBounceInOut, 0.25f, 0.1171875f},
        {"bounce in-out, second half", kBounceInOut, 0.75f, 0.8828125f},
        {"back in dips below 0", kBackIn, 0.5f, -0.0876975f},
        {"back out rises above 1", kBackOut, 0.5f, 1.0876975f},
        {"back in-out, first half", kBackInOut, 0.25f, -0.0996818f},
        {"back in-out, second half", kBackInOut, 0.75f, 1.0996818f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.expected, eased(c.make, c.t), 2e-6f) << "t = " << c.t;
    }
}

TEST_F(EaseTest, ElasticAndBounceCurvesPassThroughTheEnds) {
    for (const MakeEase& make : {kElasticIn, kElasticOut, kElasticInOut0, kBounceIn, kBounceOut, kBounceInOut}) {
        EXPECT_NEAR(0.0f, eased(make, 0), 1e-6f);
        EXPECT_NEAR(1.0f, eased(make, 1), 1e-6f);
    }
    // A period of 0 is taken as 0.45, by the in-out form and by the other two alike.
    for (auto make : {+[](CCActionInterval* a) -> CCEaseElastic* { return CCEaseElasticInOut::create(a, 0); },
                      +[](CCActionInterval* a) -> CCEaseElastic* { return CCEaseElasticIn::create(a, 0); },
                      +[](CCActionInterval* a) -> CCEaseElastic* { return CCEaseElasticOut::create(a, 0); }}) {
        TimeProbe* inner = TimeProbe::create(log, "inner", 1);
        CCEaseElastic* ease = make(inner);
        ease->startWithTarget(target);
        ease->update(0.3f);
        EXPECT_FLOAT_EQ(0.45f, ease->getPeriod());
        EXPECT_TRUE(std::isfinite(inner->lastT()));
    }
}

TEST_F(EaseTest, ReversesPairTheCurves) {
    struct Case {
        const char* name;
        MakeEase make;
        std::function<bool(CCActionInterval*)> isExpected;
    };
    const Case cases[] = {
        {"in", kEaseIn2,
         [](CCActionInterval* r) {
             auto* e = dynamic_cast<CCEaseIn*>(r);
             return e && e->getRate() == 0.5f;
         }},
        {"out", kEaseOut2,
         [](CCActionInterval* r) {
             auto* e = dynamic_cast<CCEaseOut*>(r);
             return e && e->getRate() == 0.5f;
         }},
        {"in-out", kEaseInOut2,
         [](CCActionInterval* r) {
             auto* e = dynamic_cast<CCEaseInOut*>(r);
             return e && e->getRate() == 2;
         }},
        {"elastic in", kElasticIn,
         [](CCActionInterval* r) {
             auto* e = dynamic_cast<CCEaseElasticOut*>(r);
             return e && e->getPeriod() == 0.3f;
         }},
        {"elastic out", kElasticOut, [](CCActionInterval* r) { return dynamic_cast<CCEaseElasticIn*>(r) != nullptr; }},
        {"elastic in-out", kElasticInOut0,
         [](CCActionInterval* r) { return dynamic_cast<CCEaseElasticInOut*>(r) != nullptr; }},
        {"bounce in", kBounceIn, [](CCActionInterval* r) { return dynamic_cast<CCEaseBounceOut*>(r) != nullptr; }},
        {"bounce out", kBounceOut, [](CCActionInterval* r) { return dynamic_cast<CCEaseBounceIn*>(r) != nullptr; }},
        {"bounce in-out", kBounceInOut,
         [](CCActionInterval* r) { return dynamic_cast<CCEaseBounceInOut*>(r) != nullptr; }},
        {"back in", kBackIn, [](CCActionInterval* r) { return dynamic_cast<CCEaseBackOut*>(r) != nullptr; }},
        {"back out", kBackOut, [](CCActionInterval* r) { return dynamic_cast<CCEaseBackIn*>(r) != nullptr; }},
        {"back in-out", kBackInOut, [](CCActionInterval* r) { return dynamic_cast<CCEaseBackInOut*>(r) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCActionInterval* reversed = c.make(TimeProbe::create(log, "inner", 1))->reverse();
        EXPECT_TRUE(c.isExpected(reversed));
        log.clear();
        reversed->startWithTarget(target);
        EXPECT_EQ((CallLog{"inner' start"}), log) << "wraps the reversed inner action";
    }
}

TEST_F(EaseTest, EaseTakesItsInnerDurationAndStopsItsInnerAction) {
    CCEaseIn* ease = CCEaseIn::create(TimeProbe::create(log, "inner", 2), 2);
    EXPECT_FLOAT_EQ(2.0f, ease->getDuration());
    EXPECT_EQ(FLT_EPSILON, CCEaseOut::create(TimeProbe::create(log, "zero", 0), 2)->getDuration());
    ease->startWithTarget(target);
    ease->step(0);
    ease->step(1);
    ease->stop();
    EXPECT_EQ((CallLog{"inner start", "inner 0.00", "inner 0.25", "inner stop"}), log);
}

TEST_F(EaseTest, CopiesOfCurveEasesDropTheTagAndKeepTheirParameter) {
    CCEaseIn* ease = CCEaseIn::create(TimeProbe::create(log, "inner", 1), 3);
    ease->setTag(9);
    auto* copy = static_cast<CCEaseIn*>(ease->copy()->autorelease());
    EXPECT_EQ(kCCActionTagInvalid, copy->getTag());
    EXPECT_EQ(3.0f, copy->getRate());
    EXPECT_NE(ease->getInnerAction(), copy->getInnerAction());
    auto* elastic = static_cast<CCEaseElasticOut*>(
        CCEaseElasticOut::create(TimeProbe::create(log, "inner", 1), 0.7f)->copy()->autorelease());
    EXPECT_EQ(0.7f, elastic->getPeriod());
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CCScheduler.h"
#include "testsupport/PoolScope.h"

using namespace engine;

namespace {

// Records its per-frame updates and timer firings; hooks run inside callbacks.
class Recorder : public CCObject {
public:
    Recorder(std::vector<std::string>* pLog, std::string name) : m_pLog(pLog), m_name(std::move(name)) {}

    void update(float dt) override {
        m_updates.push_back(dt);
        log("update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void tick(float elapsed) {
        m_ticks.push_back(elapsed);
        log("tick");
        if (onTick) {
            onTick();
        }
    }
    void tock(float elapsed) {
        m_tocks.push_back(elapsed);
        log("tock");
    }

    std::vector<float> m_updates;
    std::vector<float> m_ticks;
    std::vector<float> m_tocks;
    std::function<void()> onUpdate;
    std::function<void()> onTick;

private:
    void log(const char* what) {
        if (m_pLog) {
            m_pLog->push_back(m_name + "." + what);
        }
    }
    std::vector<std::string>* m_pLog;
    std::string m_name;
};

class CCSchedulerTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        m_pScheduler = new CCScheduler();
    }
    void TearDown() override {
        m_pScheduler->release();
        PoolTest::TearDown();
    }
    Recorder* make(const std::string& name) {
        Recorder* r = new Recorder(&m_log, name);
        r->autorelease();
        return r;
    }
    void step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            m_pScheduler->update(dt);
        }
    }

    CCScheduler* m_pScheduler = nullptr;
    std::vector<std::string> m_log;
};

}  // namespace

TEST_F(CCSchedulerTest, IntervalsRepeatsAndDelays) {
    const struct {
        const char* name;
        float interval;
        unsigned int repeat;
        float delay;
        float dt;
        int frames;
        std::vector<int> firingFrames;  // 1-based update numbers
        std::vector<float> elapsed;
    } cases[] = {
        {"every frame", 0, kCCRepeatForever, 0, 0.1f, 4, {2, 3, 4}, {0.1f, 0.1f, 0.1f}},
        {"interval with repeat", 1.0f, 2, 0, 0.5f, 10, {3, 5, 7}, {1.0f, 1.0f, 1.0f}},
        {"delay then gone", 1.0f, 0, 2.0f, 0.75f, 8, {4}, {2.25f}},
        {"no catch-up", 0.1f, kCCRepeatForever, 0, 0.3f, 4, {2, 3, 4}, {0.3f, 0.3f, 0.3f}},
        {"delay remainder carries", 1.0f, 1, 0.5f, 0.75f, 6, {2, 3}, {0.75f, 1.0f}},
    };
    for (const auto& c : cases) {
        Recorder* r = make(c.name);
        m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), r, c.interval, c.repeat, c.delay, false);
        std::vector<int> frames;
        for (int f = 1; f <= c.frames; ++f) {
            size_t before = r->m_ticks.size();
            m_pScheduler->update(c.dt);
            if (r->m_ticks.size() > before) {
                frames.push_back(f);
            }
        }
        EXPECT_EQ(frames, c.firingFrames) << c.name;
        ASSERT_EQ(r->m_ticks.size(), c.elapsed.size()) << c.name;
        for (size_t i = 0; i < c.elapsed.size(); ++i) {
            EXPECT_FLOAT_EQ(r->m_ticks[i], c.elapsed[i]) << c.name << " #" << i;
        }
        m_pScheduler->unscheduleAllForTarget(r);
    }
}

TEST_F(CCSchedulerTest, FinishedTimerReleasesItsTarget) {
    Recorder* r = make("r");
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), r, 0, 0, 0, false);
    EXPECT_EQ(r->retainCount(), 2u);
    step(3, 0.1f);
    EXPECT_EQ(r->m_ticks.size(), 1u);
    EXPECT_EQ(r->retainCount(), 1u);
}

TEST_F(CCSchedulerTest, SchedulingAgainChangesOnlyTheInterval) {
    Recorder* r = make("r");
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), r, 1.0f, 1, 0, false);
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), r, 0.5f, kCCRepeatForever, 3.0f, false);
    step(10, 0.5f);
    EXPECT_EQ(r->m_ticks, (std::vector<float>{0.5f, 0.5f}));  // repeat 1 kept, no delay added
}

TEST_F(CCSchedulerTest, UpdatesRunByPriorityThenSchedulingOrder) {
    const std::pair<const char*, int> targets[] = {{"p5", 5}, {"m1a", -1}, {"z0a", 0}, {"m1b", -1}, {"z0b", 0}};
    for (const auto& t : targets) {
        m_pScheduler->scheduleUpdateForTarget(make(t.first), t.second, false);
    }
    Recorder* sys = make("sys");
    m_pScheduler->scheduleUpdateForTarget(sys, kCCPrioritySystem, false);
    Recorder* timer = make("timer");
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), timer, 0, false);
    step(2, 0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"sys.update", "m1a.update", "m1b.update", "z0a.update", "z0b.update",
                                               "p5.update", "sys.update", "m1a.update", "m1b.update", "z0a.update",
                                               "z0b.update", "p5.update", "timer.tick"}));
}

TEST_F(CCSchedulerTest, SchedulingUpdateAgainKeepsTheOldPriority) {
    Recorder* a = make("a");
    Recorder* b = make("b");
    m_pScheduler->scheduleUpdateForTarget(a, 10, false);
    m_pScheduler->scheduleUpdateForTarget(b, 5, false);
    m_pScheduler->scheduleUpdateForTarget(a, -10, false);
    step(1, 0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"b.update", "a.update"}));
    EXPECT_EQ(a->retainCount(), 2u);
}

TEST_F(CCSchedulerTest, TimeScaleScalesDelta) {
    Recorder* r = make("r");
    m_pScheduler->scheduleUpdateForTarget(r, 0, false);
    m_pScheduler->setTimeScale(0.5f);
    step(1, 0.2f);
    ASSERT_EQ(r->m_updates.size(), 1u);
    EXPECT_FLOAT_EQ(r->m_updates[0], 0.1f);
}

TEST_F(CCSchedulerTest, PausedTargetKeepsItsElapsedTime) {
    Recorder* r = make("r");
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), r, 1.0f, false);
    m_pScheduler->scheduleUpdateForTarget(r, 0, false);
    step(2, 0.6f);  // start, then elapsed 0.6
    m_pScheduler->pauseTarget(r);
    step(5, 0.6f);
    EXPECT_TRUE(r->m_ticks.empty());
    EXPECT_EQ(r->m_updates.size(), 2u);
    m_pScheduler->resumeTarget(r);
    step(1, 0.6f);
    EXPECT_EQ(r->m_ticks, (std::vector<float>{1.2f}));
    EXPECT_EQ(r->m_updates.size(), 3u);

    Recorder* born = make("born");
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), born, 0, true);
    step(3, 0.1f);
    EXPECT_TRUE(born->m_ticks.empty());
}

TEST_F(CCSchedulerTest, TimerThatUnschedulesItsWholeTargetFinishesTheFrame) {
    Recorder* r = make("r");
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), r, 0, false);
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tock), r, 0, false);
    Recorder* other = make("other");
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), other, 0, false);
    step(1, 0.1f);
    r->onTick = [&] { m_pScheduler->unscheduleAllForTarget(r); };
    r->retain();
    const unsigned int held = r->retainCount();
    step(1, 0.1f);
    EXPECT_EQ(r->m_ticks.size(), 1u);
    EXPECT_TRUE(r->m_tocks.empty());        // the later timer of the target did not run
    EXPECT_EQ(other->m_ticks.size(), 1u);   // the next target still ran
    EXPECT_EQ(r->retainCount(), held - 1);  // released after the loop
    step(1, 0.1f);
    EXPECT_EQ(r->m_ticks.size(), 1u);
    r->release();
}

TEST_F(CCSchedulerTest, UnschedulingFromInsideKeepsTheLoopOnTrack) {
    Recorder* r = make("r");
    Recorder* victim = make("victim");
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), r, 0, false);
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tock), r, 0, false);
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), victim, 0, false);
    step(1, 0.1f);
    // The first timer removes itself: the second one must still run this frame, once.
    r->onTick = [&] {
        m_pScheduler->unscheduleSelector(schedule_selector(Recorder::tick), r);
        m_pScheduler->unscheduleAllForTarget(victim);
    };
    step(1, 0.1f);
    EXPECT_EQ(r->m_ticks.size(), 1u);
    EXPECT_EQ(r->m_tocks.size(), 1u);
    EXPECT_TRUE(victim->m_ticks.empty());
    EXPECT_EQ(victim->retainCount(), 1u);
    step(1, 0.1f);
    EXPECT_EQ(r->m_ticks.size(), 1u);
    EXPECT_EQ(r->m_tocks.size(), 2u);
}

TEST_F(CCSchedulerTest, UpdatesUnscheduledInsideStopAtOnceAndCanBeRevived) {
    Recorder* a = make("a");
    Recorder* b = make("b");
    Recorder* c = make("c");
    m_pScheduler->scheduleUpdateForTarget(a, 0, false);
    m_pScheduler->scheduleUpdateForTarget(b, 0, false);
    m_pScheduler->scheduleUpdateForTarget(c, 0, false);
    a->onUpdate = [&] {
        m_pScheduler->unscheduleUpdateForTarget(b);
        m_pScheduler->unscheduleUpdateForTarget(c);
        m_pScheduler->scheduleUpdateForTarget(c, 7, false);  // revives c's entry, priority unchanged
        m_pScheduler->unscheduleUpdateForTarget(a);
    };
    step(1, 0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a.update", "c.update"}));
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(b->retainCount(), 1u);
    EXPECT_EQ(c->retainCount(), 2u);
    m_log.clear();
    step(1, 0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"c.update"}));
}

TEST_F(CCSchedulerTest, TargetScheduledInsideAnUpdateJoinsTheLoop) {
    Recorder* a = make("a");
    Recorder* late = make("late");
    m_pScheduler->scheduleUpdateForTarget(a, 0, false);
    a->onUpdate = [&] {
        m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), late, 0, false);
        a->onUpdate = nullptr;
    };
    step(3, 0.1f);
    EXPECT_EQ(late->m_ticks.size(), 2u);  // started in frame 1's timer pass, fired in frames 2 and 3
}

TEST_F(CCSchedulerTest, UnscheduleAllWithMinPriority) {
    Recorder* sys = make("sys");
    Recorder* neg = make("neg");
    Recorder* negWithTimer = make("negWithTimer");
    Recorder* zero = make("zero");
    Recorder* pos = make("pos");
    m_pScheduler->scheduleUpdateForTarget(sys, kCCPrioritySystem, false);
    m_pScheduler->scheduleUpdateForTarget(neg, -1, false);
    m_pScheduler->scheduleUpdateForTarget(negWithTimer, -5, false);
    m_pScheduler->scheduleSelector(schedule_selector(Recorder::tick), negWithTimer, 0, false);
    m_pScheduler->scheduleUpdateForTarget(zero, 0, false);
    m_pScheduler->scheduleUpdateForTarget(pos, 3, false);

    m_pScheduler->unscheduleAllWithMinPriority(0);
    EXPECT_EQ(sys->retainCount(), 2u);
    EXPECT_EQ(neg->retainCount(), 2u);
    EXPECT_EQ(negWithTimer->retainCount(), 1u);  // lost both its timer and its update
    EXPECT_EQ(zero->retainCount(), 1u);
    EXPECT_EQ(pos->retainCount(), 1u);
    step(2, 0.1f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"sys.update", "neg.update", "sys.update", "neg.update"}));

    m_pScheduler->unscheduleAll();
    EXPECT_EQ(sys->retainCount(), 1u);
    EXPECT_EQ(neg->retainCount(), 1u);
}

TEST_F(CCSchedulerTest, NullArgumentsAreIgnored) {
    Recorder* r = make("r");
    m_pScheduler->unscheduleSelector(nullptr, r);
    m_pScheduler->unscheduleSelector(schedule_selector(Recorder::tick), nullptr);
    m_pScheduler->unscheduleSelector(schedule_selector(Recorder::tick), r);
    m_pScheduler->unscheduleUpdateForTarget(nullptr);
    m_pScheduler->unscheduleAllForTarget(nullptr);
    m_pScheduler->pauseTarget(r);
    EXPECT_EQ(r->retainCount(), 1u);
}

TEST_F(CCSchedulerTest, DestructorReleasesEveryTarget) {
    Recorder* r = make("r");
    CCScheduler* pScheduler = new CCScheduler();
    pScheduler->scheduleUpdateForTarget(r, 2, false);
    pScheduler->scheduleSelector(schedule_selector(Recorder::tick), r, 1, false);
    EXPECT_EQ(r->retainCount(), 3u);
    pScheduler->release();
    EXPECT_EQ(r->retainCount(), 1u);
}

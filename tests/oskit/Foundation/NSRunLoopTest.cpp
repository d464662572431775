#include "Foundation/NSRunLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Fires every interval seconds, a set number of times, then leaves the loop.
class Ticker : public NSRunLoopSource {
public:
    Ticker(std::string name, double first, double interval, int times, std::string& log)
        : name_(std::move(name)), next_(first), interval_(interval), left_(times), log_(log) {}
    double fireDate() const override { return next_; }
    void fire(NSRunLoop& loop) override {
        log_ += name_ + "@" + std::to_string(static_cast<int>(loop.clock().now() * 1000)) + " ";
        next_ += interval_;
        if (--left_ == 0) loop.removeSource(this);
        if (onFire) onFire(loop);
    }
    std::function<void(NSRunLoop&)> onFire;

private:
    std::string name_;
    double next_;
    double interval_;
    int left_;
    std::string& log_;
};

class NSRunLoopTest : public ::testing::Test {
protected:
    void SetUp() override { loop().setClock(&clock_); }
    void TearDown() override { loop().setClock(nullptr); }
    static NSRunLoop& loop() { return NSRunLoop::mainRunLoop(); }

    NSManualClock clock_;
    std::string log_;
};

TEST_F(NSRunLoopTest, FiresSourcesAtTheirTimesUntilNoneIsLeft) {
    Ticker fast("a", 0.0, 0.010, 3, log_);
    Ticker slow("b", 0.015, 0.015, 2, log_);
    loop().addSource(&fast);
    loop().addSource(&slow);
    loop().addSource(&fast);
    loop().run();
    EXPECT_EQ(log_, "a@0 a@10 b@15 a@20 b@30 ");
    EXPECT_FALSE(loop().hasSources());
    EXPECT_FALSE(loop().runOnce());
}

TEST_F(NSRunLoopTest, SourcesDueTogetherFireInOnePass) {
    clock_.advance(1.0);
    Ticker a("a", 0.5, 10, 1, log_);
    Ticker b("b", 0.9, 10, 1, log_);
    loop().addSource(&a);
    loop().addSource(&b);
    EXPECT_TRUE(loop().runOnce());
    EXPECT_EQ(log_, "a@1000 b@1000 ");
}

TEST_F(NSRunLoopTest, ASourceRemovedWhileFiringDoesNotFireAndStopEndsTheRun) {
    Ticker first("a", 0.0, 1.0, 100, log_);
    Ticker second("b", 0.0, 1.0, 100, log_);
    first.onFire = [&](NSRunLoop& l) {
        l.removeSource(&second);
        if (l.clock().now() >= 2.0) l.stop();
    };
    loop().addSource(&first);
    loop().addSource(&second);
    loop().run();
    EXPECT_EQ(log_, "a@0 a@1000 a@2000 ");
    EXPECT_TRUE(loop().hasSources());
    loop().removeSource(&first);
}

TEST(NSSystemClock, WaitsUntilTheTimeHasCome) {
    NSSystemClock clock;
    const double target = clock.now() + 0.002;
    clock.waitUntil(target);
    EXPECT_GE(clock.now(), target);
}

}  // namespace

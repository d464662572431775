#include <gtest/gtest.h>

#include <string>

#include "testsupport/PoolScope.h"
#include "ios/CDAudioInterruptTargetGroup.h"

using namespace audio::ios;

namespace {

// Records the switches it is given.
class Switchable : public engine::CCObject, public CDAudioInterruptProtocol {
public:
    explicit Switchable(std::string* log, char name) : log_(log), name_(name) {}
    bool mute() override { return mute_; }
    void setMute(bool value) override {
        mute_ = value;
        *log_ += std::string(1, name_) + (value ? "M" : "m");
    }
    bool enabled() override { return enabled_; }
    void setEnabled(bool value) override {
        enabled_ = value;
        *log_ += std::string(1, name_) + (value ? "E" : "e");
    }

private:
    std::string* log_;
    char name_;
    bool mute_ = false;
    bool enabled_ = true;
};

class CDAudioInterruptTargetGroupTest : public PoolTest {};

TEST_F(CDAudioInterruptTargetGroupTest, MembersFollowTheGroupTogether) {
    std::string log;
    CDAudioInterruptTargetGroup* group = new CDAudioInterruptTargetGroup();
    Switchable* a = new Switchable(&log, 'a');
    Switchable* b = new Switchable(&log, 'b');
    EXPECT_FALSE(group->mute());
    EXPECT_TRUE(group->enabled());
    group->addAudioInterruptTarget(a);
    group->setMute(true);
    group->setMute(true);
    group->addAudioInterruptTarget(b);
    EXPECT_TRUE(b->mute());
    group->setEnabled(false);
    group->setMute(false);
    EXPECT_EQ("amaEaMbMbEaebeambm", log);
    EXPECT_FALSE(a->mute());
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(2u, group->count());
    EXPECT_EQ(2u, a->retainCount());

    group->removeAudioInterruptTarget(a);
    EXPECT_EQ(1u, a->retainCount());
    log.clear();
    group->setEnabled(true);
    EXPECT_EQ("bE", log);
    EXPECT_FALSE(a->enabled());

    // A group is a member like any other.
    CDAudioInterruptTargetGroup* outer = new CDAudioInterruptTargetGroup();
    outer->addAudioInterruptTarget(group);
    log.clear();
    outer->setMute(true);
    EXPECT_EQ("bM", log);
    EXPECT_TRUE(group->mute());

    outer->release();
    group->release();
    a->release();
    b->release();
}

TEST_F(CDAudioInterruptTargetGroupTest, RemovalIsByIdentity) {
    std::string log;
    CDAudioInterruptTargetGroup* group = new CDAudioInterruptTargetGroup();
    Switchable* a = new Switchable(&log, 'a');
    Switchable* twin = new Switchable(&log, 'a');
    group->addAudioInterruptTarget(a);
    group->removeAudioInterruptTarget(twin);
    EXPECT_EQ(1u, group->count());
    group->removeAudioInterruptTarget(a);
    EXPECT_EQ(0u, group->count());
    group->release();
    a->release();
    twin->release();
}

}  // namespace

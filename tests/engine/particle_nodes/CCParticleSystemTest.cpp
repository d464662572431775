#include "particle_nodes/CCParticleSystem.h"

#include "CCDirector.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// A system with no variance anywhere, so that every particle is predictable.
CCParticleSystem* exactSystem(unsigned int total) {
    CCParticleSystem* system = new CCParticleSystem();
    EXPECT_TRUE(system->initWithTotalParticles(total));
    system->setStartColor(ccColor4F{1, 1, 1, 1});
    system->setEndColor(ccColor4F{1, 1, 1, 1});
    system->setLife(10);
    system->setStartSize(4);
    system->setEndSize(kCCParticleStartSizeEqualToEndSize);
    return system;
}

TEST(CCParticleSystemTest, EmitsAtItsRateWhileTheCounterExceedsOneInterval) {
    CCParticleSystem* system = exactSystem(100);
    system->setDuration(kCCParticleDurationInfinity);
    system->setEmissionRate(4);  // one particle per 0.25 s
    const unsigned int expected[] = {1, 3, 5, 7};
    for (unsigned int count : expected) {
        system->update(0.5f);
        EXPECT_EQ(system->getParticleCount(), count);
    }
    system->release();
}

TEST(CCParticleSystemTest, LargeFrameFillsOnlyUpToTheTotal) {
    CCParticleSystem* system = exactSystem(5);
    system->setLife(100);
    system->setDuration(kCCParticleDurationInfinity);
    system->setEmissionRate(100);
    system->update(10);
    EXPECT_EQ(system->getParticleCount(), 5u);
    system->update(10);
    EXPECT_EQ(system->getParticleCount(), 5u);
    system->release();
}

TEST(CCParticleSystemTest, DurationStopsEmissionAfterTheFrameThatPassesIt) {
    CCParticleSystem* system = exactSystem(100);
    system->setDuration(2);
    system->setEmissionRate(1);
    for (int i = 0; i < 4; ++i) {
        system->update(0.5f);
        EXPECT_TRUE(system->isActive());
    }
    system->update(0.5f);
    EXPECT_FALSE(system->isActive());
    EXPECT_FLOAT_EQ(system->getElapsed(), 2);
    const unsigned int count = system->getParticleCount();
    system->update(5);
    EXPECT_EQ(system->getParticleCount(), count);
    system->release();
}

TEST(CCParticleSystemTest, ParticlesAgeAndDieAndResetClearsThem) {
    CCParticleSystem* system = exactSystem(10);
    system->setLife(1);
    system->addParticle();
    system->addParticle();
    system->update(0.6f);
    ASSERT_EQ(system->getParticleCount(), 2u);
    EXPECT_FLOAT_EQ(system->getParticles()[0].timeToLive, 0.4f);
    system->update(0.6f);
    EXPECT_EQ(system->getParticleCount(), 0u);

    system->addParticle();
    system->stopSystem();
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_FLOAT_EQ(system->getElapsed(), 0);
    system->update(0);
    EXPECT_EQ(system->getParticleCount(), 0u);
    system->release();
}

TEST(CCParticleSystemTest, InvisibleSystemEmitsButDoesNotAge) {
    CCParticleSystem* system = exactSystem(10);
    system->setEmissionRate(4);
    system->setVisible(false);
    system->update(1);
    ASSERT_EQ(system->getParticleCount(), 3u);
    EXPECT_FLOAT_EQ(system->getParticles()[0].timeToLive, 10);
    system->setVisible(true);
    system->update(1);
    EXPECT_FLOAT_EQ(system->getParticles()[0].timeToLive, 9);
    system->release();
}

struct GravityCase {
    const char* name;
    CCPoint source, gravity;
    float speed, radialAccel, tangentialAccel;
    CCPoint expected;
};

TEST(CCParticleSystemTest, GravityModeAcceleratesThenMoves) {
    // One step of 0.5 s from the source, the particle heading along +x (angle 0).
    const GravityCase cases[] = {
        {"gravity", CCPoint(0, 0), CCPoint(0, -10), 10, 0, 0, CCPoint(5, -2.5f)},
        {"radial", CCPoint(10, 0), CCPoint(0, 0), 0, 4, 0, CCPoint(11, 0)},
        {"tangential", CCPoint(10, 0), CCPoint(0, 0), 0, 0, 4, CCPoint(10, 1)},
        {"radial at origin", CCPoint(0, 0), CCPoint(0, 0), 0, 4, 4, CCPoint(0, 0)},
    };
    for (const GravityCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCParticleSystem* system = exactSystem(1);
        system->setSourcePosition(c.source);
        system->setGravity(c.gravity);
        system->setSpeed(c.speed);
        system->setRadialAccel(c.radialAccel);
        system->setTangentialAccel(c.tangentialAccel);
        system->addParticle();
        system->update(0.5f);
        const ccParticle& p = system->getParticles()[0];
        EXPECT_NEAR(p.pos.x, c.expected.x, 1e-4);
        EXPECT_NEAR(p.pos.y, c.expected.y, 1e-4);
        system->release();
    }
}

TEST(CCParticleSystemTest, RadiusModeCirclesAtAChangingRadius) {
    struct Case {
        float endRadius;
        float expectedRadius;
    };
    const Case cases[] = {{20, 15}, {kCCParticleStartRadiusEqualToEndRadius, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endRadius);
        CCParticleSystem* system = exactSystem(1);
        system->setEmitterMode(kCCParticleModeRadius);
        system->setLife(2);
        system->setStartRadius(10);
        system->setEndRadius(c.endRadius);
        system->setRotatePerSecond(90);
        system->addParticle();
        system->update(1);
        const ccParticle& p = system->getParticles()[0];
        EXPECT_NEAR(p.modeB.radius, c.expectedRadius, 1e-4);
        EXPECT_NEAR(p.pos.x, 0, 1e-4);
        EXPECT_NEAR(p.pos.y, -c.expectedRadius, 1e-4);
        system->release();
    }
}

TEST(CCParticleSystemTest, AutoRemoveLeavesTheParentWhenTheLastParticleDies) {
    CCNode* parent = new CCNode();
    CCParticleSystem* system = exactSystem(1);
    system->setLife(1);
    system->setAutoRemoveOnFinish(true);
    parent->addChild(system);
    system->release();

    system->update(5);  // never emitted: stays
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    system->addParticle();
    system->update(2);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->release();
}

TEST(CCParticleSystemTest, AdditiveBlendingAndItsInverse) {
    CCParticleSystem* system = exactSystem(1);
    EXPECT_FALSE(system->isBlendAdditive());
    system->setBlendAdditive(true);
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_EQ(system->getBlendFunc().src, GLenum(GL_SRC_ALPHA));
    EXPECT_EQ(system->getBlendFunc().dst, GLenum(GL_ONE));
    system->setBlendAdditive(false);
    EXPECT_EQ(system->getBlendFunc().src, GLenum(GL_ONE));
    EXPECT_EQ(system->getBlendFunc().dst, GLenum(GL_ONE_MINUS_SRC_ALPHA));
    system->release();
}

}  // namespace

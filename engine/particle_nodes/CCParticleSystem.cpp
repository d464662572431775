#include "particle_nodes/CCParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "support/CCPointExtension.h"
#include "textures/CCTexture2D.h"

namespace engine {

namespace {

const float kDegreesToRadians = 0.017453292f;
const float kRadiansToDegrees = 57.29578f;

// A value in [-1, 1).
float randomMinus1To1() { return float(std::rand()) * (1.0f / 2147483648.0f) * 2.0f - 1.0f; }

float vary(float value, float variance) { return value + variance * randomMinus1To1(); }

float clamp01(float value) { return std::min(1.0f, std::max(0.0f, value)); }

ccColor4F varyColor(const ccColor4F& value, const ccColor4F& variance) {
    float r = clamp01(vary(value.r, variance.r));
    float g = clamp01(vary(value.g, variance.g));
    float b = clamp01(vary(value.b, variance.b));
    float a = clamp01(vary(value.a, variance.a));
    return ccColor4F{r, g, b, a};
}

}  // namespace

CCParticleSystem::CCParticleSystem()
    : m_fElapsed(0),
      modeA{CCPointZero, 0, 0, 0, 0, 0, 0, false},
      modeB{0, 0, 0, 0, 0, 0},
      m_pParticles(nullptr),
      m_fEmitCounter(0),
      m_uParticleIdx(0),
      m_pBatchNode(nullptr),
      m_uAtlasIndex(0),
      m_bTransformSystemDirty(false),
      m_uAllocatedParticles(0),
      m_bIsActive(true),
      m_uParticleCount(0),
      m_fDuration(0),
      m_tSourcePosition(CCPointZero),
      m_tPosVar(CCPointZero),
      m_fLife(0),
      m_fLifeVar(0),
      m_fAngle(0),
      m_fAngleVar(0),
      m_fStartSize(0),
      m_fStartSizeVar(0),
      m_fEndSize(0),
      m_fEndSizeVar(0),
      m_tStartColor{0, 0, 0, 0},
      m_tStartColorVar{0, 0, 0, 0},
      m_tEndColor{0, 0, 0, 0},
      m_tEndColorVar{0, 0, 0, 0},
      m_fStartSpin(0),
      m_fStartSpinVar(0),
      m_fEndSpin(0),
      m_fEndSpinVar(0),
      m_fEmissionRate(0),
      m_uTotalParticles(0),
      m_pTexture(nullptr),
      m_tBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      m_bOpacityModifyRGB(false),
      m_ePositionType(kCCPositionTypeFree),
      m_bIsAutoRemoveOnFinish(false),
      m_nEmitterMode(kCCParticleModeGravity) {}

CCParticleSystem::~CCParticleSystem() {
    std::free(m_pParticles);
    if (m_pTexture) {
        m_pTexture->release();
    }
}

bool CCParticleSystem::init() { return initWithTotalParticles(150); }

bool CCParticleSystem::initWithTotalParticles(unsigned int numberOfParticles) {
    m_uTotalParticles = numberOfParticles;
    std::free(m_pParticles);
    m_pParticles = static_cast<ccParticle*>(std::calloc(numberOfParticles, sizeof(ccParticle)));
    if (!m_pParticles) {
        return false;
    }
    m_uAllocatedParticles = numberOfParticles;
    m_bIsActive = true;
    m_tBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    m_ePositionType = kCCPositionTypeFree;
    m_nEmitterMode = kCCParticleModeGravity;
    m_bIsAutoRemoveOnFinish = false;
    m_bTransformSystemDirty = false;
    scheduleUpdateWithPriority(1);
    return true;
}

bool CCParticleSystem::addParticle() {
    if (m_uParticleCount == m_uTotalParticles) {
        return false;
    }
    initParticle(&m_pParticles[m_uParticleCount]);
    ++m_uParticleCount;
    return true;
}

void CCParticleSystem::initParticle(ccParticle* p) {
    p->timeToLive = std::max(0.0f, vary(m_fLife, m_fLifeVar));
    p->pos.x = vary(m_tSourcePosition.x, m_tPosVar.x);
    p->pos.y = vary(m_tSourcePosition.y, m_tPosVar.y);

    ccColor4F start = varyColor(m_tStartColor, m_tStartColorVar);
    ccColor4F end = varyColor(m_tEndColor, m_tEndColorVar);
    p->color = start;
    p->deltaColor.r = (end.r - start.r) / p->timeToLive;
    p->deltaColor.g = (end.g - start.g) / p->timeToLive;
    p->deltaColor.b = (end.b - start.b) / p->timeToLive;
    p->deltaColor.a = (end.a - start.a) / p->timeToLive;

    float startSize = std::max(0.0f, vary(m_fStartSize, m_fStartSizeVar));
    p->size = startSize;
    if (m_fEndSize == kCCParticleStartSizeEqualToEndSize) {
        p->deltaSize = 0;
    } else {
        float endSize = std::max(0.0f, vary(m_fEndSize, m_fEndSizeVar));
        p->deltaSize = (endSize - startSize) / p->timeToLive;
    }

    float startSpin = vary(m_fStartSpin, m_fStartSpinVar);
    float endSpin = vary(m_fEndSpin, m_fEndSpinVar);
    p->rotation = startSpin;
    p->deltaRotation = (endSpin - startSpin) / p->timeToLive;

    if (m_ePositionType == kCCPositionTypeFree) {
        p->startPos = convertToWorldSpace(CCPointZero);
    } else if (m_ePositionType == kCCPositionTypeRelative) {
        p->startPos = m_obPosition;
    }

    float a = vary(m_fAngle, m_fAngleVar) * kDegreesToRadians;
    if (m_nEmitterMode == kCCParticleModeGravity) {
        float speed = vary(modeA.speed, modeA.speedVar);
        p->modeA.dir = CCPoint(std::cos(a) * speed, std::sin(a) * speed);
        p->modeA.radialAccel = vary(modeA.radialAccel, modeA.radialAccelVar);
        p->modeA.tangentialAccel = vary(modeA.tangentialAccel, modeA.tangentialAccelVar);
        if (modeA.rotationIsDir) {
            p->rotation = std::atan2(p->modeA.dir.y, p->modeA.dir.x) * -kRadiansToDegrees;
        }
    } else {
        p->modeB.radius = vary(modeB.startRadius, modeB.startRadiusVar);
        if (modeB.endRadius == kCCParticleStartRadiusEqualToEndRadius) {
            p->modeB.deltaRadius = 0;
        } else {
            float endRadius = vary(modeB.endRadius, modeB.endRadiusVar);
            p->modeB.deltaRadius = (endRadius - p->modeB.radius) / p->timeToLive;
        }
        p->modeB.angle = a;
        p->modeB.degreesPerSecond = vary(modeB.rotatePerSecond, modeB.rotatePerSecondVar) * kDegreesToRadians;
    }
}

void CCParticleSystem::stopSystem() {
    m_bIsActive = false;
    m_fElapsed = m_fDuration;
    m_fEmitCounter = 0;
}

void CCParticleSystem::resetSystem() {
    m_bIsActive = true;
    m_fElapsed = 0;
    for (m_uParticleIdx = 0; m_uParticleIdx < m_uParticleCount; ++m_uParticleIdx) {
        m_pParticles[m_uParticleIdx].timeToLive = 0;
    }
}

CCPoint CCParticleSystem::currentPosition() {
    if (m_ePositionType == kCCPositionTypeFree) {
        return convertToWorldSpace(CCPointZero);
    }
    if (m_ePositionType == kCCPositionTypeRelative) {
        return m_obPosition;
    }
    return CCPointZero;
}

void CCParticleSystem::update(float dt) {
    if (m_bIsActive && m_fEmissionRate != 0) {
        float rate = 1.0f / m_fEmissionRate;
        if (m_uParticleCount < m_uTotalParticles) {
            m_fEmitCounter += dt;
        }
        while (m_uParticleCount < m_uTotalParticles && m_fEmitCounter > rate) {
            addParticle();
            m_fEmitCounter -= rate;
        }
        m_fElapsed += dt;
        if (m_fDuration != kCCParticleDurationInfinity && m_fDuration < m_fElapsed) {
            stopSystem();
        }
    }

    m_uParticleIdx = 0;
    CCPoint currentPos = currentPosition();
    if (m_bVisible) {
        while (m_uParticleIdx < m_uParticleCount) {
            ccParticle* p = &m_pParticles[m_uParticleIdx];
            p->timeToLive -= dt;
            if (p->timeToLive > 0) {
                updateParticle(p, dt, currentPos);
                ++m_uParticleIdx;
                continue;
            }
            if (m_uParticleIdx != m_uParticleCount - 1) {
                m_pParticles[m_uParticleIdx] = m_pParticles[m_uParticleCount - 1];
            }
            --m_uParticleCount;
            if (m_uParticleCount == 0 && m_bIsAutoRemoveOnFinish) {
                unscheduleUpdate();
                removeFromParentAndCleanup(true);
                return;
            }
        }
    }
    m_bTransformSystemDirty = false;
    postStep();
}

void CCParticleSystem::updateParticle(ccParticle* p, float dt, const CCPoint& currentPos) {
    if (m_nEmitterMode == kCCParticleModeGravity) {
        CCPoint radial = CCPointZero;
        if (p->pos.x != 0 || p->pos.y != 0) {
            radial = ccpNormalize(p->pos);
        }
        CCPoint tangential(-radial.y, radial.x);
        radial = radial * p->modeA.radialAccel;
        tangential = tangential * p->modeA.tangentialAccel;
        CCPoint acceleration = radial + tangential + modeA.gravity;
        p->modeA.dir = p->modeA.dir + acceleration * dt;
        p->pos = p->pos + p->modeA.dir * dt;
    } else {
        p->modeB.angle += p->modeB.degreesPerSecond * dt;
        p->modeB.radius += p->modeB.deltaRadius * dt;
        p->pos.x = -std::cos(p->modeB.angle) * p->modeB.radius;
        p->pos.y = -std::sin(p->modeB.angle) * p->modeB.radius;
    }

    p->color.r += p->deltaColor.r * dt;
    p->color.g += p->deltaColor.g * dt;
    p->color.b += p->deltaColor.b * dt;
    p->color.a += p->deltaColor.a * dt;
    p->size = std::max(0.0f, p->size + p->deltaSize * dt);
    p->rotation += p->deltaRotation * dt;

    CCPoint newPos = p->pos;
    if (m_ePositionType == kCCPositionTypeFree || m_ePositionType == kCCPositionTypeRelative) {
        newPos = p->pos - (currentPos - p->startPos);
    }
    updateQuadWithParticle(p, newPos);
}

void CCParticleSystem::updateQuadWithParticle(ccParticle*, const CCPoint&) {}

void CCParticleSystem::postStep() {}

void CCParticleSystem::updateWithNoTime() { update(0.0f); }

void CCParticleSystem::setTexture(CCTexture2D* texture) {
    if (m_pTexture == texture) {
        return;
    }
    if (texture) {
        texture->retain();
    }
    if (m_pTexture) {
        m_pTexture->release();
    }
    m_pTexture = texture;
    updateBlendFunc();
}

void CCParticleSystem::setBlendFunc(ccBlendFunc blendFunc) {
    if (m_tBlendFunc.src == blendFunc.src && m_tBlendFunc.dst == blendFunc.dst) {
        return;
    }
    m_tBlendFunc = blendFunc;
    updateBlendFunc();
}

void CCParticleSystem::updateBlendFunc() {
    if (!m_pTexture) {
        return;
    }
    m_bOpacityModifyRGB = false;
    if (m_tBlendFunc.src == GL_ONE && m_tBlendFunc.dst == GL_ONE_MINUS_SRC_ALPHA) {
        if (m_pTexture->hasPremultipliedAlpha()) {
            m_bOpacityModifyRGB = true;
        } else {
            m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        }
    }
}

bool CCParticleSystem::isBlendAdditive() { return m_tBlendFunc.src == GL_SRC_ALPHA && m_tBlendFunc.dst == GL_ONE; }

void CCParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE};
    } else if (!m_pTexture || m_pTexture->hasPremultipliedAlpha()) {
        m_tBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    } else {
        m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    }
}

void CCParticleSystem::setScaleX(float scaleX) {
    m_bTransformSystemDirty = true;
    CCNode::setScaleX(scaleX);
}

void CCParticleSystem::setScaleY(float scaleY) {
    m_bTransformSystemDirty = true;
    CCNode::setScaleY(scaleY);
}

void CCParticleSystem::setScale(float scale) {
    m_bTransformSystemDirty = true;
    CCNode::setScale(scale);
}

void CCParticleSystem::setRotation(float rotation) {
    m_bTransformSystemDirty = true;
    CCNode::setRotation(rotation);
}

}  // namespace engine

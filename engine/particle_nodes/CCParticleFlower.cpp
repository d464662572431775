#include "particle_nodes/CCParticleFlower.h"

#include "CCDirector.h"
#include "particle_nodes/CCFirePngData.h"
#include "platform/CCImage.h"
#include "textures/CCTextureCache.h"

namespace engine {

namespace {

const char kFireTextureKey[] = "__firePngData";

}  // namespace

CCTexture2D* getFireTexture() {
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* texture = cache->textureForKey(kFireTextureKey)) {
        return texture;
    }
    CCImage* image = new CCImage();
    CCTexture2D* texture = nullptr;
    if (image->initWithImageData(const_cast<unsigned char*>(firePngData), firePngDataLength, CCImage::kFmtPng, 0, 0,
                                 8)) {
        texture = cache->addUIImage(image, kFireTextureKey);
    }
    image->release();
    return texture;
}

CCParticleFlower* CCParticleFlower::create() {
    CCParticleFlower* flower = new CCParticleFlower();
    if (flower->initWithTotalParticles(250)) {
        flower->autorelease();
        return flower;
    }
    flower->release();
    return nullptr;
}

bool CCParticleFlower::init() { return initWithTotalParticles(250); }

bool CCParticleFlower::initWithTotalParticles(unsigned int numberOfParticles) {
    if (!CCParticleSystemQuad::initWithTotalParticles(numberOfParticles)) {
        return false;
    }
    m_fDuration = kCCParticleDurationInfinity;
    m_nEmitterMode = kCCParticleModeGravity;
    modeA.gravity = CCPointZero;
    modeA.speed = 80;
    modeA.speedVar = 10;
    modeA.radialAccel = -60;
    modeA.radialAccelVar = 0;
    modeA.tangentialAccel = 15;
    modeA.tangentialAccelVar = 0;
    m_fAngle = 90;
    m_fAngleVar = 360;

    CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    setPosition(CCPoint(winSize.width / 2, winSize.height / 2));
    m_tPosVar = CCPointZero;

    m_fLife = 4;
    m_fLifeVar = 1;
    m_fStartSize = 30;
    m_fStartSizeVar = 10;
    m_fEndSize = kCCParticleStartSizeEqualToEndSize;
    m_fEmissionRate = m_uTotalParticles * 0.25f;

    m_tStartColor = ccColor4F{0.5f, 0.5f, 0.5f, 1.0f};
    m_tStartColorVar = ccColor4F{0.5f, 0.5f, 0.5f, 0.5f};
    m_tEndColor = ccColor4F{0, 0, 0, 1.0f};
    m_tEndColorVar = ccColor4F{0, 0, 0, 0};

    if (CCTexture2D* texture = getFireTexture()) {
        setTexture(texture);
    }
    setBlendAdditive(true);
    return true;
}

}  // namespace engine

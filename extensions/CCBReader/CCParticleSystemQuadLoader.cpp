#include "CCBReader/CCParticleSystemQuadLoader.h"

#include <cstring>

#include "CCBReader/CCBReader.h"
#include "particle_nodes/CCParticleSystemQuad.h"
#include "platform/CCLog.h"

namespace engine {
namespace extension {

namespace {

bool is(const char* name, const char* other) { return strcmp(name, other) == 0; }

// The quads of a system are drawn through 16-bit indices, four vertices each.
const int kMaxParticles = 65536 / 4;

CCParticleSystemQuad* particles(CCNode* node) { return static_cast<CCParticleSystemQuad*>(node); }

typedef void (CCParticleSystem::*FloatSetter)(float);

// The emitter quantities that come with a variance: name, value setter, variance setter.
struct FloatVarProperty {
    const char* name;
    FloatSetter value;
    FloatSetter variance;
};

const FloatVarProperty kFloatVarProperties[] = {
    {"life", &CCParticleSystem::setLife, &CCParticleSystem::setLifeVar},
    {"startSize", &CCParticleSystem::setStartSize, &CCParticleSystem::setStartSizeVar},
    {"endSize", &CCParticleSystem::setEndSize, &CCParticleSystem::setEndSizeVar},
    {"startSpin", &CCParticleSystem::setStartSpin, &CCParticleSystem::setStartSpinVar},
    {"endSpin", &CCParticleSystem::setEndSpin, &CCParticleSystem::setEndSpinVar},
    {"angle", &CCParticleSystem::setAngle, &CCParticleSystem::setAngleVar},
    {"speed", &CCParticleSystem::setSpeed, &CCParticleSystem::setSpeedVar},
    {"tangentialAccel", &CCParticleSystem::setTangentialAccel, &CCParticleSystem::setTangentialAccelVar},
    {"radialAccel", &CCParticleSystem::setRadialAccel, &CCParticleSystem::setRadialAccelVar},
    {"startRadius", &CCParticleSystem::setStartRadius, &CCParticleSystem::setStartRadiusVar},
    {"endRadius", &CCParticleSystem::setEndRadius, &CCParticleSystem::setEndRadiusVar},
    {"rotatePerSecond", &CCParticleSystem::setRotatePerSecond, &CCParticleSystem::setRotatePerSecondVar},
};

}  // namespace

CCNode* CCParticleSystemQuadLoader::createCCNode(CCNode*, CCBReader*) { return CCParticleSystemQuad::create(); }

void CCParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(CCNode* pNode, CCNode* pParent,
                                                                const char* pPropertyName, int pIntegerLabeled,
                                                                CCBReader* pCCBReader) {
    if (is(pPropertyName, "emitterMode")) {
        particles(pNode)->setEmitterMode(pIntegerLabeled);
    } else {
        CCNodeLoader::onHandlePropTypeIntegerLabeled(pNode, pParent, pPropertyName, pIntegerLabeled, pCCBReader);
    }
}

void CCParticleSystemQuadLoader::onHandlePropTypePoint(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                       CCPoint pPoint, CCBReader* pCCBReader) {
    if (is(pPropertyName, "posVar")) {
        particles(pNode)->setPosVar(pPoint);
    } else if (is(pPropertyName, "gravity")) {
        particles(pNode)->setGravity(pPoint);
    } else {
        CCNodeLoader::onHandlePropTypePoint(pNode, pParent, pPropertyName, pPoint, pCCBReader);
    }
}

void CCParticleSystemQuadLoader::onHandlePropTypeFloat(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                       float pFloat, CCBReader* pCCBReader) {
    if (is(pPropertyName, "emissionRate")) {
        particles(pNode)->setEmissionRate(pFloat);
    } else if (is(pPropertyName, "duration")) {
        particles(pNode)->setDuration(pFloat);
    } else {
        CCNodeLoader::onHandlePropTypeFloat(pNode, pParent, pPropertyName, pFloat, pCCBReader);
    }
}

void CCParticleSystemQuadLoader::onHandlePropTypeInteger(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                         int pInteger, CCBReader* pCCBReader) {
    if (is(pPropertyName, "totalParticles")) {
        if (pInteger < 0 || pInteger > kMaxParticles) {
            CCLogWarning("CCBReader: totalParticles %d out of range (0 to %d)", pInteger, kMaxParticles);
            pCCBReader->fail();
            return;
        }
        particles(pNode)->setTotalParticles(static_cast<unsigned int>(pInteger));
    } else {
        CCNodeLoader::onHandlePropTypeInteger(pNode, pParent, pPropertyName, pInteger, pCCBReader);
    }
}

void CCParticleSystemQuadLoader::onHandlePropTypeFloatVar(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                          float* pFloatVar, CCBReader* pCCBReader) {
    for (const FloatVarProperty& property : kFloatVarProperties) {
        if (is(pPropertyName, property.name)) {
            (particles(pNode)->*property.value)(pFloatVar[0]);
            (particles(pNode)->*property.variance)(pFloatVar[1]);
            return;
        }
    }
    CCNodeLoader::onHandlePropTypeFloatVar(pNode, pParent, pPropertyName, pFloatVar, pCCBReader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeColor4FVar(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                            ccColor4F* pCCColor4FVar, CCBReader* pCCBReader) {
    if (is(pPropertyName, "startColor")) {
        particles(pNode)->setStartColor(pCCColor4FVar[0]);
        particles(pNode)->setStartColorVar(pCCColor4FVar[1]);
    } else if (is(pPropertyName, "endColor")) {
        particles(pNode)->setEndColor(pCCColor4FVar[0]);
        particles(pNode)->setEndColorVar(pCCColor4FVar[1]);
    } else {
        CCNodeLoader::onHandlePropTypeColor4FVar(pNode, pParent, pPropertyName, pCCColor4FVar, pCCBReader);
    }
}

void CCParticleSystemQuadLoader::onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                           ccBlendFunc pCCBlendFunc, CCBReader* pCCBReader) {
    if (is(pPropertyName, "blendFunc")) {
        particles(pNode)->setBlendFunc(pCCBlendFunc);
    } else {
        CCNodeLoader::onHandlePropTypeBlendFunc(pNode, pParent, pPropertyName, pCCBlendFunc, pCCBReader);
    }
}

void CCParticleSystemQuadLoader::onHandlePropTypeTexture(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                         CCTexture2D* pCCTexture2D, CCBReader* pCCBReader) {
    if (is(pPropertyName, "texture")) {
        if (pCCTexture2D) {  // a texture that failed to load keeps the system's own
            particles(pNode)->setTexture(pCCTexture2D);
        }
    } else {
        CCNodeLoader::onHandlePropTypeTexture(pNode, pParent, pPropertyName, pCCTexture2D, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine

#pragma once

#include "CCBReader/CCParticleSystemQuadLoader.h"
#include "particle_nodes/CCParticleFlower.h"

// Scene-file class "CCParticleFlower": the engine's flower particles with the particle properties.
class CCBParticleFlowerLoader : public engine::extension::CCParticleSystemQuadLoader {
public:
    CCB_LOADER_FACTORY(CCBParticleFlowerLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return engine::CCParticleFlower::create();
    }
};

#ifndef ENGINE_PARTICLE_NODES_CCPARTICLEFLOWER_H
#define ENGINE_PARTICLE_NODES_CCPARTICLEFLOWER_H

#include "particle_nodes/CCParticleSystemQuad.h"

namespace engine {

// The built-in soft dot, decoded once and kept in the texture cache; null when it cannot be decoded.
CCTexture2D* getFireTexture();

// A flower of soft dots circling the centre of the window, forever.
class CCParticleFlower : public CCParticleSystemQuad {
public:
    static CCParticleFlower* create();

    virtual bool init() override;
    virtual bool initWithTotalParticles(unsigned int numberOfParticles) override;
};

}  // namespace engine

#endif

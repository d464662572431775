#ifndef ENGINE_PARTICLE_NODES_CCPARTICLESYSTEMQUAD_H
#define ENGINE_PARTICLE_NODES_CCPARTICLESYSTEMQUAD_H

#include "particle_nodes/CCParticleSystem.h"

namespace engine {

// Draws a particle system as one textured, coloured quad per particle in one call.
class CCParticleSystemQuad : public CCParticleSystem {
public:
    CCParticleSystemQuad();
    virtual ~CCParticleSystemQuad();

    static CCParticleSystemQuad* create();

    virtual void draw() override;
    virtual void setTotalParticles(unsigned int total) override;
    virtual void setTexture(CCTexture2D* texture) override;
    virtual bool initWithTotalParticles(unsigned int numberOfParticles) override;
    virtual void updateQuadWithParticle(ccParticle* particle, const CCPoint& newPosition) override;
    virtual void postStep() override;

    void setTextureWithRect(CCTexture2D* texture, const CCRect& rect);
    void initTexCoordsWithRect(const CCRect& pointRect);
    const ccV3F_C4B_T2F_Quad* getQuads() const { return m_pQuads; }
    const GLushort* getIndices() const { return m_pIndices; }

private:
    bool allocMemory();
    void initIndices();
    void setupVBO();
    void deleteBuffers();

    ccV3F_C4B_T2F_Quad* m_pQuads;
    GLushort* m_pIndices;
    GLuint m_uVAOname;
    GLuint m_pBuffersVBO[2];
};

}  // namespace engine

#endif

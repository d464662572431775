#include "particle_nodes/CCParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "CCDirector.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"
#include "textures/CCTexture2D.h"

namespace engine {

namespace {

const float kDegreesToRadians = 0.017453292f;

GLubyte colorByte(float channel) { return GLubyte(int(channel * 255)); }

void setCorner(ccV3F_C4B_T2F& vertex, float x, float y) {
    vertex.vertices.x = x;
    vertex.vertices.y = y;
}

}  // namespace

CCParticleSystemQuad::CCParticleSystemQuad()
    : m_pQuads(nullptr), m_pIndices(nullptr), m_uVAOname(0), m_pBuffersVBO{0, 0} {}

CCParticleSystemQuad::~CCParticleSystemQuad() {
    std::free(m_pQuads);
    std::free(m_pIndices);
    deleteBuffers();
}

CCParticleSystemQuad* CCParticleSystemQuad::create() {
    CCParticleSystemQuad* system = new CCParticleSystemQuad();
    if (system->init()) {
        system->autorelease();
        return system;
    }
    system->release();
    return nullptr;
}

bool CCParticleSystemQuad::initWithTotalParticles(unsigned int numberOfParticles) {
    if (!CCParticleSystem::initWithTotalParticles(numberOfParticles) || !allocMemory()) {
        return false;
    }
    initIndices();
    setupVBO();
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

bool CCParticleSystemQuad::allocMemory() {
    std::free(m_pQuads);
    std::free(m_pIndices);
    m_pQuads = static_cast<ccV3F_C4B_T2F_Quad*>(std::calloc(m_uTotalParticles, sizeof(ccV3F_C4B_T2F_Quad)));
    m_pIndices = static_cast<GLushort*>(std::calloc(size_t(m_uTotalParticles) * 6, sizeof(GLushort)));
    if (!m_pQuads || !m_pIndices) {
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        return false;
    }
    return true;
}

void CCParticleSystemQuad::initIndices() {
    for (unsigned int i = 0; i < m_uTotalParticles; ++i) {
        const GLushort first = GLushort(i * 4);
        GLushort* slot = m_pIndices + i * 6;
        slot[0] = first;
        slot[1] = GLushort(first + 1);
        slot[2] = GLushort(first + 2);
        slot[3] = GLushort(first + 3);
        slot[4] = GLushort(first + 2);
        slot[5] = GLushort(first + 1);
    }
}

void CCParticleSystemQuad::deleteBuffers() {
    if (m_pBuffersVBO[0] || m_pBuffersVBO[1]) {
        glDeleteBuffers(2, m_pBuffersVBO);
        m_pBuffersVBO[0] = m_pBuffersVBO[1] = 0;
    }
    if (m_uVAOname) {
        glDeleteVertexArraysOES(1, &m_uVAOname);
        m_uVAOname = 0;
    }
    ccGLBindVAO(0);
}

void CCParticleSystemQuad::setupVBO() {
    deleteBuffers();
    glGenVertexArraysOES(1, &m_uVAOname);
    ccGLBindVAO(m_uVAOname);
    glGenBuffers(2, m_pBuffersVBO);

    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(ccV3F_C4B_T2F_Quad) * m_uTotalParticles), m_pQuads,
                 GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(kCCVertexAttrib_Position);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const GLvoid*>(offsetof(ccV3F_C4B_T2F, vertices)));
    glEnableVertexAttribArray(kCCVertexAttrib_Color);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const GLvoid*>(offsetof(ccV3F_C4B_T2F, colors)));
    glEnableVertexAttribArray(kCCVertexAttrib_TexCoords);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const GLvoid*>(offsetof(ccV3F_C4B_T2F, texCoords)));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sizeof(GLushort) * m_uTotalParticles * 6), m_pIndices,
                 GL_STATIC_DRAW);

    ccGLBindVAO(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CCParticleSystemQuad::setTexture(CCTexture2D* texture) {
    const CCSize& size = texture->getContentSize();
    setTextureWithRect(texture, CCRect(0, 0, size.width, size.height));
}

void CCParticleSystemQuad::setTextureWithRect(CCTexture2D* texture, const CCRect& rect) {
    if (!m_pTexture || texture->getName() != m_pTexture->getName()) {
        CCParticleSystem::setTexture(texture);
    }
    initTexCoordsWithRect(rect);
}

void CCParticleSystemQuad::initTexCoordsWithRect(const CCRect& pointRect) {
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    const CCRect rect(pointRect.origin.x * scale, pointRect.origin.y * scale, pointRect.size.width * scale,
                      pointRect.size.height * scale);
    float wide = pointRect.size.width;
    float high = pointRect.size.height;
    if (m_pTexture) {
        wide = float(m_pTexture->getPixelsWide());
        high = float(m_pTexture->getPixelsHigh());
    }
    const float left = rect.origin.x / wide;
    const float right = left + rect.size.width / wide;
    const float top = rect.origin.y / high;
    const float bottom = top + rect.size.height / high;
    for (unsigned int i = 0; i < m_uTotalParticles; ++i) {
        ccV3F_C4B_T2F_Quad& quad = m_pQuads[i];
        quad.tl.texCoords = ccTex2F{left, top};
        quad.bl.texCoords = ccTex2F{left, bottom};
        quad.tr.texCoords = ccTex2F{right, top};
        quad.br.texCoords = ccTex2F{right, bottom};
    }
}

void CCParticleSystemQuad::updateQuadWithParticle(ccParticle* particle, const CCPoint& newPosition) {
    ccV3F_C4B_T2F_Quad& quad = m_pQuads[m_uParticleIdx];
    const ccColor4F& c = particle->color;
    const float factor = m_bOpacityModifyRGB ? c.a : 1.0f;
    const ccColor4B color{colorByte(c.r * factor), colorByte(c.g * factor), colorByte(c.b * factor), colorByte(c.a)};
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;

    const float h = particle->size / 2;
    const float x = newPosition.x;
    const float y = newPosition.y;
    if (particle->rotation == 0) {
        setCorner(quad.bl, x - h, y - h);
        setCorner(quad.br, x + h, y - h);
        setCorner(quad.tl, x - h, y + h);
        setCorner(quad.tr, x + h, y + h);
        return;
    }
    const float r = -particle->rotation * kDegreesToRadians;
    const float cr = std::cos(r);
    const float sr = std::sin(r);
    auto place = [&](ccV3F_C4B_T2F& vertex, float dx, float dy) {
        setCorner(vertex, x + dx * cr - dy * sr, y + dx * sr + dy * cr);
    };
    place(quad.bl, -h, -h);
    place(quad.br, h, -h);
    place(quad.tr, h, h);
    place(quad.tl, -h, h);
}

void CCParticleSystemQuad::postStep() {
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(sizeof(ccV3F_C4B_T2F_Quad) * m_uTotalParticles), m_pQuads);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CCParticleSystemQuad::draw() {
    ccGLEnable(static_cast<ccGLServerState>(m_eGLServerState));
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBindTexture2D(m_pTexture->getName());
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    ccGLBindVAO(m_uVAOname);
    glDrawElements(GL_TRIANGLES, GLsizei(m_uParticleIdx * 6), GL_UNSIGNED_SHORT, nullptr);
    ccGLBindVAO(0);
    CC_INCREMENT_GL_DRAWS(1);
}

void CCParticleSystemQuad::setTotalParticles(unsigned int total) {
    if (total > m_uAllocatedParticles) {
        size_t particlesSize = sizeof(ccParticle) * total;
        size_t quadsSize = sizeof(ccV3F_C4B_T2F_Quad) * total;
        size_t indicesSize = sizeof(GLushort) * total * 6;
        auto* particles = static_cast<ccParticle*>(std::realloc(m_pParticles, particlesSize));
        auto* quads = static_cast<ccV3F_C4B_T2F_Quad*>(std::realloc(m_pQuads, quadsSize));
        auto* indices = static_cast<GLushort*>(std::realloc(m_pIndices, indicesSize));
        if (particles) {
            m_pParticles = particles;
        }
        if (quads) {
            m_pQuads = quads;
        }
        if (indices) {
            m_pIndices = indices;
        }
        if (particles && quads && indices) {
            std::fill(m_pParticles, m_pParticles + total, ccParticle());
            std::memset(m_pQuads, 0, quadsSize);
            std::memset(m_pIndices, 0, indicesSize);
            m_uAllocatedParticles = m_uTotalParticles = total;
            initIndices();
            setupVBO();
        }
    } else {
        m_uTotalParticles = total;
    }
    resetSystem();
}

}  // namespace engine

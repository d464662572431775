#include "textures/CCTextureAtlas.h"

#include "CCDirector.h"
#include "shaders/ccGLStateCache.h"
#include "textures/CCTexture2D.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace engine {

CCTextureAtlas::CCTextureAtlas()
    : m_pIndices(nullptr),
      m_uVAOname(0),
      m_pBuffersVBO{0, 0},
      m_bDirty(false),
      m_uTotalQuads(0),
      m_uCapacity(0),
      m_pTexture(nullptr),
      m_pQuads(nullptr) {}

CCTextureAtlas::~CCTextureAtlas() {
    std::free(m_pQuads);
    std::free(m_pIndices);
    if (m_pBuffersVBO[0] || m_pBuffersVBO[1]) {
        glDeleteBuffers(2, m_pBuffersVBO);
    }
    if (m_uVAOname) {
        glDeleteVertexArraysOES(1, &m_uVAOname);
        ccGLBindVAO(0);
    }
    CC_SAFE_RELEASE(m_pTexture);
}

unsigned int CCTextureAtlas::getTotalQuads() { return m_uTotalQuads; }

unsigned int CCTextureAtlas::getCapacity() { return m_uCapacity; }

CCTexture2D* CCTextureAtlas::getTexture() { return m_pTexture; }

void CCTextureAtlas::setTexture(CCTexture2D* texture) {
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
}

ccV3F_C4B_T2F_Quad* CCTextureAtlas::getQuads() {
    m_bDirty = true;
    return m_pQuads;
}

void CCTextureAtlas::setQuads(ccV3F_C4B_T2F_Quad* quads) { m_pQuads = quads; }

bool CCTextureAtlas::initWithTexture(CCTexture2D* texture, unsigned int capacity) {
    m_uCapacity = capacity;
    m_uTotalQuads = 0;
    CC_SAFE_RETAIN(texture);
    m_pTexture = texture;

    m_pQuads = static_cast<ccV3F_C4B_T2F_Quad*>(std::malloc(capacity * sizeof(ccV3F_C4B_T2F_Quad)));
    m_pIndices = static_cast<GLushort*>(std::malloc(capacity * 6 * sizeof(GLushort)));
    if (capacity != 0 && (!m_pQuads || !m_pIndices)) {
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        m_uCapacity = 0;
        CC_SAFE_RELEASE_NULL(m_pTexture);
        return false;
    }
    if (capacity != 0) {
        std::memset(m_pQuads, 0, capacity * sizeof(ccV3F_C4B_T2F_Quad));
        std::memset(m_pIndices, 0, capacity * 6 * sizeof(GLushort));
    }
    setupIndices();
    setupVBOandVAO();
    m_bDirty = true;
    return true;
}

void CCTextureAtlas::setupIndices() {
    for (unsigned int i = 0; i < m_uCapacity; ++i) {
        const GLushort base = static_cast<GLushort>(i * 4);
        GLushort* quad = m_pIndices + i * 6;
        quad[0] = base;
        quad[1] = base + 1;
        quad[2] = base + 2;
        quad[3] = base + 3;
        quad[4] = base + 2;
        quad[5] = base + 1;
    }
}

void CCTextureAtlas::setupVBOandVAO() {
    glGenVertexArraysOES(1, &m_uVAOname);
    ccGLBindVAO(m_uVAOname);
    glGenBuffers(2, m_pBuffersVBO);

    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(ccV3F_C4B_T2F_Quad) * m_uCapacity), m_pQuads, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(kCCVertexAttrib_Position);
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<GLvoid*>(offsetof(ccV3F_C4B_T2F, vertices)));
    glEnableVertexAttribArray(kCCVertexAttrib_Color);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<GLvoid*>(offsetof(ccV3F_C4B_T2F, colors)));
    glEnableVertexAttribArray(kCCVertexAttrib_TexCoords);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<GLvoid*>(offsetof(ccV3F_C4B_T2F, texCoords)));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sizeof(GLushort) * m_uCapacity * 6), m_pIndices, GL_STATIC_DRAW);

    ccGLBindVAO(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CCTextureAtlas::mapBuffers() {
    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(ccV3F_C4B_T2F_Quad) * m_uCapacity), m_pQuads, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sizeof(GLushort) * m_uCapacity * 6), m_pIndices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CCTextureAtlas::updateQuad(ccV3F_C4B_T2F_Quad* quad, unsigned int index) {
    m_uTotalQuads = std::max(index + 1, m_uTotalQuads);
    m_pQuads[index] = *quad;
    m_bDirty = true;
}

void CCTextureAtlas::insertQuad(ccV3F_C4B_T2F_Quad* quad, unsigned int index) {
    const unsigned int moving = m_uTotalQuads > index ? m_uTotalQuads - index : 0;
    if (moving > 0) {
        std::memmove(&m_pQuads[index + 1], &m_pQuads[index], moving * sizeof(ccV3F_C4B_T2F_Quad));
    }
    m_pQuads[index] = *quad;
    ++m_uTotalQuads;
    m_bDirty = true;
}

void CCTextureAtlas::removeQuadAtIndex(unsigned int index) {
    const unsigned int moving = m_uTotalQuads > index + 1 ? m_uTotalQuads - index - 1 : 0;
    if (moving > 0) {
        std::memmove(&m_pQuads[index], &m_pQuads[index + 1], moving * sizeof(ccV3F_C4B_T2F_Quad));
    }
    --m_uTotalQuads;
    m_bDirty = true;
}

void CCTextureAtlas::removeAllQuads() { m_uTotalQuads = 0; }

void CCTextureAtlas::increaseTotalQuadsWith(unsigned int amount) { m_uTotalQuads += amount; }

bool CCTextureAtlas::resizeCapacity(unsigned int newCapacity) {
    if (newCapacity == m_uCapacity) {
        return true;
    }
    const unsigned int oldCapacity = m_uCapacity;
    m_uTotalQuads = std::min(m_uTotalQuads, newCapacity);
    m_uCapacity = newCapacity;

    if (newCapacity == 0) {
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        mapBuffers();
        m_bDirty = true;
        return true;
    }
    const size_t quadBytes = size_t(newCapacity) * sizeof(ccV3F_C4B_T2F_Quad);
    const size_t indexBytes = size_t(newCapacity) * 6 * sizeof(GLushort);
    ccV3F_C4B_T2F_Quad* quads = static_cast<ccV3F_C4B_T2F_Quad*>(
        m_pQuads ? std::realloc(m_pQuads, quadBytes) : std::calloc(newCapacity, sizeof(ccV3F_C4B_T2F_Quad)));
    if (quads) {
        m_pQuads = quads;
    }
    GLushort* indices = static_cast<GLushort*>(m_pIndices ? std::realloc(m_pIndices, indexBytes)
                                                          : std::calloc(size_t(newCapacity) * 6, sizeof(GLushort)));
    if (indices) {
        m_pIndices = indices;
    }
    if (!quads || !indices) {
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        m_uCapacity = 0;
        m_uTotalQuads = 0;
        return false;
    }
    if (newCapacity > oldCapacity) {
        std::memset(m_pQuads + oldCapacity, 0, (newCapacity - oldCapacity) * sizeof(ccV3F_C4B_T2F_Quad));
        std::memset(m_pIndices + oldCapacity * 6, 0, (newCapacity - oldCapacity) * 6 * sizeof(GLushort));
    }
    setupIndices();
    mapBuffers();
    m_bDirty = true;
    return true;
}

void CCTextureAtlas::drawQuads() { drawNumberOfQuads(m_uTotalQuads, 0); }

void CCTextureAtlas::drawNumberOfQuads(unsigned int n, unsigned int start) {
    if (n == 0) {
        return;
    }
    ccGLBindTexture2D(m_pTexture ? m_pTexture->getName() : 0);
    if (m_bDirty) {
        const GLsizeiptr bytes = GLsizeiptr(sizeof(ccV3F_C4B_T2F_Quad) * (start + n));
        glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
        void* buffer = glMapBufferOES(GL_ARRAY_BUFFER, GL_WRITE_ONLY_OES);
        if (buffer) {
            std::memcpy(buffer, m_pQuads, size_t(bytes));
        }
        glUnmapBufferOES(GL_ARRAY_BUFFER);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        m_bDirty = false;
    }
    ccGLBindVAO(m_uVAOname);
    glDrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<GLvoid*>(size_t(start) * 6 * sizeof(GLushort)));
    CC_INCREMENT_GL_DRAWS(1);
}

}  // namespace engine

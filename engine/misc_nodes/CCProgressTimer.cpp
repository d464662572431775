#include "misc_nodes/CCProgressTimer.h"

#include <cfloat>
#include <cstddef>
#include <cstdlib>

#include "CCDirector.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"
#include "sprite_nodes/CCSprite.h"
#include "support/CCPointExtension.h"
#include "textures/CCTexture2D.h"

namespace engine {

namespace {

const char kProgressTextureCoordsCount = 4;
// Corners clockwise from the top right, two bits (x, y) each.
const char kProgressTextureCoords = 0x4b;

}  // namespace

CCProgressTimer::CCProgressTimer()
    : m_eType(kCCProgressTimerTypeRadial),
      m_fPercentage(0.0f),
      m_pSprite(nullptr),
      m_nVertexDataCount(0),
      m_pVertexData(nullptr),
      m_tMidpoint(0, 0),
      m_tBarChangeRate(0, 0),
      m_bReverseDirection(false) {}

CCProgressTimer::~CCProgressTimer() {
    freeVertexData();
    if (m_pSprite) {
        m_pSprite->release();
    }
}

CCProgressTimer* CCProgressTimer::create(CCSprite* sprite) {
    CCProgressTimer* timer = new CCProgressTimer();
    timer->initWithSprite(sprite);
    timer->autorelease();
    return timer;
}

bool CCProgressTimer::initWithSprite(CCSprite* sprite) {
    setPercentage(0.0f);
    freeVertexData();
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_eType = kCCProgressTimerTypeRadial;
    m_bReverseDirection = false;
    setMidpoint(CCPoint(0.5f, 0.5f));
    setBarChangeRate(CCPoint(1, 1));
    setSprite(sprite);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

void CCProgressTimer::freeVertexData() {
    std::free(m_pVertexData);
    m_pVertexData = nullptr;
    m_nVertexDataCount = 0;
}

void CCProgressTimer::setSprite(CCSprite* sprite) {
    if (m_pSprite == sprite) {
        return;
    }
    sprite->retain();
    if (m_pSprite) {
        m_pSprite->release();
    }
    m_pSprite = sprite;
    setContentSize(m_pSprite->getContentSize());
    freeVertexData();
}

void CCProgressTimer::setType(CCProgressTimerType type) {
    if (type != m_eType) {
        freeVertexData();
        m_eType = type;
    }
}

void CCProgressTimer::setPercentage(float percentage) {
    if (m_fPercentage != percentage) {
        m_fPercentage = clampf(percentage, 0, 100);
        updateProgress();
    }
}

void CCProgressTimer::setMidpoint(CCPoint point) { m_tMidpoint = ccpClamp(point, CCPointZero, CCPoint(1, 1)); }

void CCProgressTimer::setOpacityModifyRGB(bool) {}

bool CCProgressTimer::isOpacityModifyRGB() { return false; }

ccTex2F CCProgressTimer::textureCoordFromAlphaPoint(CCPoint alpha) {
    if (!m_pSprite) {
        return ccTex2F{0, 0};
    }
    const ccV3F_C4B_T2F_Quad& quad = m_pSprite->getQuad();
    const CCPoint min(quad.bl.texCoords.u, quad.bl.texCoords.v);
    const CCPoint max(quad.tr.texCoords.u, quad.tr.texCoords.v);
    if (m_pSprite->isTextureRectRotated()) {
        alpha = CCPoint(alpha.y, alpha.x);
    }
    return ccTex2F{min.x * (1 - alpha.x) + max.x * alpha.x, min.y * (1 - alpha.y) + max.y * alpha.y};
}

ccVertex2F CCProgressTimer::vertexFromAlphaPoint(CCPoint alpha) {
    if (!m_pSprite) {
        return ccVertex2F{0, 0};
    }
    const ccV3F_C4B_T2F_Quad& quad = m_pSprite->getQuad();
    const CCPoint min(quad.bl.vertices.x, quad.bl.vertices.y);
    const CCPoint max(quad.tr.vertices.x, quad.tr.vertices.y);
    return ccVertex2F{min.x * (1 - alpha.x) + max.x * alpha.x, min.y * (1 - alpha.y) + max.y * alpha.y};
}

void CCProgressTimer::setVertex(int index, const CCPoint& alpha) {
    m_pVertexData[index].vertices = vertexFromAlphaPoint(alpha);
    m_pVertexData[index].texCoords = textureCoordFromAlphaPoint(alpha);
}

void CCProgressTimer::updateColor() {
    if (!m_pSprite || !m_pVertexData) {
        return;
    }
    const ccColor4B color = m_pSprite->getQuad().tl.colors;
    for (int i = 0; i < m_nVertexDataCount; ++i) {
        m_pVertexData[i].colors = color;
    }
}

void CCProgressTimer::updateProgress() {
    if (m_eType == kCCProgressTimerTypeRadial) {
        updateRadial();
    } else if (m_eType == kCCProgressTimerTypeBar) {
        updateBar();
    }
}

CCPoint CCProgressTimer::boundaryTexCoord(unsigned int index) {
    if (index >= unsigned(kProgressTextureCoordsCount)) {
        return CCPointZero;
    }
    return CCPoint(float((kProgressTextureCoords >> (index * 2 + 1)) & 1),
                   float((kProgressTextureCoords >> (index * 2)) & 1));
}

void CCProgressTimer::updateRadial() {
    if (!m_pSprite) {
        return;
    }
    const float alpha = m_fPercentage / 100.0f;
    const float angle = 6.2831855f * (1.0f - alpha);
    const CCPoint top(m_tMidpoint.x, 1.0f);
    const CCPoint percentagePt = ccpRotateByAngle(top, m_tMidpoint, angle);

    int index = 0;
    CCPoint hit = CCPointZero;
    if (alpha == 0.0f) {
        hit = top;
        index = 0;
    } else if (alpha == 1.0f) {
        hit = top;
        index = 4;
    } else {
        float best = FLT_MAX;
        for (int k = 0; k <= kProgressTextureCoordsCount; ++k) {
            const int previous = (k + kProgressTextureCoordsCount - 1) % kProgressTextureCoordsCount;
            CCPoint edgeA = boundaryTexCoord(unsigned(k % kProgressTextureCoordsCount));
            CCPoint edgeB = boundaryTexCoord(unsigned(previous));
            if (k == 0) {
                edgeB = ccpLerp(edgeA, edgeB, 1 - m_tMidpoint.x);
            } else if (k == 4) {
                edgeA = ccpLerp(edgeA, edgeB, 1 - m_tMidpoint.x);
            }
            float s = 0;
            float t = 0;
            if (ccpLineIntersect(edgeA, edgeB, m_tMidpoint, percentagePt, &s, &t)) {
                if ((k == 0 || k == 4) && !(0.0f <= s && s <= 1.0f)) {
                    continue;
                }
                if (t >= 0.0f && t < best) {
                    best = t;
                    index = k;
                }
            }
        }
        hit = m_tMidpoint + (percentagePt - m_tMidpoint) * best;
    }

    const int count = index + 3;
    if (count != m_nVertexDataCount || !m_pVertexData) {
        freeVertexData();
        m_pVertexData = static_cast<ccV2F_C4B_T2F*>(std::calloc(size_t(count), sizeof(ccV2F_C4B_T2F)));
        if (!m_pVertexData) {
            return;
        }
        m_nVertexDataCount = count;
        updateColor();
        setVertex(0, m_tMidpoint);
        setVertex(1, top);
        for (int i = 0; i < index; ++i) {
            setVertex(i + 2, boundaryTexCoord(unsigned(i)));
        }
    } else {
        updateColor();
    }
    setVertex(m_nVertexDataCount - 1, hit);
}

void CCProgressTimer::updateBar() {
    if (!m_pSprite) {
        return;
    }
    const float alpha = m_fPercentage / 100.0f;
    const CCPoint offset(((1 - m_tBarChangeRate.x) + alpha * m_tBarChangeRate.x) * 0.5f,
                         ((1 - m_tBarChangeRate.y) + alpha * m_tBarChangeRate.y) * 0.5f);
    CCPoint min = m_tMidpoint - offset;
    CCPoint max = m_tMidpoint + offset;
    if (min.x < 0) {
        max.x += -min.x;
        min.x = 0;
    }
    if (max.x > 1) {
        min.x -= max.x - 1;
        max.x = 1;
    }
    if (min.y < 0) {
        max.y += -min.y;
        min.y = 0;
    }
    if (max.y > 1) {
        min.y -= max.y - 1;
        max.y = 1;
    }

    if (!m_pVertexData) {
        m_pVertexData = static_cast<ccV2F_C4B_T2F*>(std::calloc(4, sizeof(ccV2F_C4B_T2F)));
        if (!m_pVertexData) {
            return;
        }
        m_nVertexDataCount = 4;
    }
    setVertex(0, CCPoint(min.x, max.y));
    setVertex(1, CCPoint(min.x, min.y));
    setVertex(2, CCPoint(max.x, max.y));
    setVertex(3, CCPoint(max.x, min.y));
    updateColor();
}

void CCProgressTimer::draw() {
    if (!m_pVertexData || !m_pSprite) {
        return;
    }
    ccGLEnable(static_cast<ccGLServerState>(m_eGLServerState));
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    const ccBlendFunc blend = m_pSprite->getBlendFunc();
    ccGLBlendFunc(blend.src, blend.dst);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    ccGLBindTexture2D(m_pSprite->getTexture()->getName());

    const GLsizei stride = sizeof(ccV2F_C4B_T2F);
    const char* base = reinterpret_cast<const char*>(m_pVertexData);
    ccGLVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, stride,
                            base + offsetof(ccV2F_C4B_T2F, vertices));
    ccGLVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                            base + offsetof(ccV2F_C4B_T2F, texCoords));
    ccGLVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            base + offsetof(ccV2F_C4B_T2F, colors));
    const GLenum mode = m_eType == kCCProgressTimerTypeRadial ? GL_TRIANGLE_FAN : GL_TRIANGLE_STRIP;
    glDrawArrays(mode, 0, m_nVertexDataCount);
    CC_INCREMENT_GL_DRAWS(1);
}

}  // namespace engine

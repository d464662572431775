#include "layers_scenes_transitions_nodes/CCLayerGradient.h"

#include <cmath>

#include "CCDirector.h"
#include "support/CCPointExtension.h"

namespace engine {

CCLayerGradient::CCLayerGradient()
    : m_endColor(ccColor3B{0, 0, 0}),
      m_cStartOpacity(255),
      m_cEndOpacity(255),
      m_AlongVector(CCPointZero),
      m_bCompressedInterpolation(false) {}

CCLayerGradient::~CCLayerGradient() = default;

CCLayerGradient* CCLayerGradient::create() {
    CCLayerGradient* layer = new CCLayerGradient();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end) {
    return create(start, end, CCPoint(0, -1));
}

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end, const CCPoint& v) {
    CCLayerGradient* layer = new CCLayerGradient();
    if (layer->initWithColor(start, end, v)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCLayerGradient::init() { return initWithColor(ccColor4B{0, 0, 0, 255}, ccColor4B{0, 0, 0, 255}); }

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end) {
    return initWithColor(start, end, CCPoint(0, -1));
}

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& v) {
    m_endColor.r = end.r;
    m_endColor.g = end.g;
    m_endColor.b = end.b;
    m_cEndOpacity = end.a;
    m_cStartOpacity = start.a;
    m_AlongVector = v;
    m_bCompressedInterpolation = true;
    CCSize size = CCDirector::sharedDirector()->getWinSize();
    CCLayerColor::initWithColor(ccColor4B{start.r, start.g, start.b, 255}, size.width, size.height);
    return true;
}

void CCLayerGradient::updateColor() {
    CCLayerColor::updateColor();

    float h = ccpLength(m_AlongVector);
    if (h == 0) {
        return;
    }
    const float c = sqrtf(2.0f);
    CCPoint u(m_AlongVector.x / h, m_AlongVector.y / h);
    if (m_bCompressedInterpolation) {
        float h2 = 1 / (fabsf(u.x) + fabsf(u.y));
        u = u * (h2 * c);
    }

    float opacityf = _displayedOpacity / 255.0f;
    ccColor4F S = {_displayedColor.r / 255.0f, _displayedColor.g / 255.0f, _displayedColor.b / 255.0f,
                   m_cStartOpacity * opacityf / 255.0f};
    ccColor4F E = {m_endColor.r / 255.0f, m_endColor.g / 255.0f, m_endColor.b / 255.0f,
                   m_cEndOpacity * opacityf / 255.0f};

    const float weights[4] = {
        (c + u.x + u.y) / (2.0f * c),
        (c - u.x + u.y) / (2.0f * c),
        (c + u.x - u.y) / (2.0f * c),
        (c - u.x - u.y) / (2.0f * c),
    };
    for (int i = 0; i < 4; ++i) {
        float w = weights[i];
        m_pSquareColors[i].r = E.r + (S.r - E.r) * w;
        m_pSquareColors[i].g = E.g + (S.g - E.g) * w;
        m_pSquareColors[i].b = E.b + (S.b - E.b) * w;
        m_pSquareColors[i].a = E.a + (S.a - E.a) * w;
    }
}

const ccColor3B& CCLayerGradient::getStartColor() { return _realColor; }
void CCLayerGradient::setStartColor(const ccColor3B& color) { setColor(color); }
const ccColor3B& CCLayerGradient::getEndColor() { return m_endColor; }

void CCLayerGradient::setEndColor(const ccColor3B& color) {
    m_endColor = color;
    updateColor();
}

GLubyte CCLayerGradient::getStartOpacity() { return m_cStartOpacity; }

void CCLayerGradient::setStartOpacity(GLubyte opacity) {
    m_cStartOpacity = opacity;
    updateColor();
}

GLubyte CCLayerGradient::getEndOpacity() { return m_cEndOpacity; }

void CCLayerGradient::setEndOpacity(GLubyte opacity) {
    m_cEndOpacity = opacity;
    updateColor();
}

const CCPoint& CCLayerGradient::getVector() { return m_AlongVector; }

void CCLayerGradient::setVector(const CCPoint& vector) {
    m_AlongVector = vector;
    updateColor();
}

void CCLayerGradient::setCompressedInterpolation(bool compressed) {
    m_bCompressedInterpolation = compressed;
    updateColor();
}

bool CCLayerGradient::isCompressedInterpolation() { return m_bCompressedInterpolation; }

}  // namespace engine

#include "label_nodes/CCLabelTTF.h"

#include "CCDirector.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "textures/CCTexture2D.h"

namespace engine {

CCLabelTTF::CCLabelTTF()
    : m_hAlignment(kCCTextAlignmentCenter),
      m_vAlignment(kCCVerticalTextAlignmentTop),
      m_pFontName(nullptr),
      m_fFontSize(0.0f),
      m_shadowEnabled(false),
      m_shadowOpacity(0.0f),
      m_shadowBlur(0.0f),
      m_strokeEnabled(false),
      m_strokeColor{0, 0, 0},
      m_strokeSize(0.0f),
      m_textFillColor{255, 255, 255} {}

CCLabelTTF::~CCLabelTTF() {
    CC_SAFE_DELETE(m_pFontName);
    m_string.clear();
}

CCLabelTTF* CCLabelTTF::create() {
    CCLabelTTF* label = new CCLabelTTF();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize) {
    return create(string, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment) {
    CCLabelTTF* label = new CCLabelTTF();
    if (label->initWithString(string, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool CCLabelTTF::init() { return initWithString("", "Helvetica", 12); }

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize) {
    return initWithString(string, fontName, fontSize, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment) {
    return initWithString(string, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment) {
    if (!CCSprite::init()) {
        return false;
    }
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    m_tDimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    delete m_pFontName;
    m_pFontName = new std::string(fontName);
    m_fFontSize = fontSize;
    setString(string);
    return true;
}

void CCLabelTTF::setString(const char* label) {
    if (m_string.compare(label) != 0) {
        m_string = label;
        updateTexture();
    }
}

const char* CCLabelTTF::getString() { return m_string.c_str(); }

const char* CCLabelTTF::getFontName() const { return m_pFontName ? m_pFontName->c_str() : nullptr; }

void CCLabelTTF::setFontName(const char* fontName) {
    if (m_pFontName && m_pFontName->compare(fontName) == 0) {
        return;
    }
    delete m_pFontName;
    m_pFontName = new std::string(fontName);
    updateTextureIfShown();
}

void CCLabelTTF::setFontSize(float fontSize) {
    if (m_fFontSize != fontSize) {
        m_fFontSize = fontSize;
        updateTextureIfShown();
    }
}

void CCLabelTTF::setDimensions(const CCSize& dimensions) {
    if (dimensions.width != m_tDimensions.width || dimensions.height != m_tDimensions.height) {
        m_tDimensions = dimensions;
        updateTextureIfShown();
    }
}

void CCLabelTTF::setHorizontalAlignment(CCTextAlignment alignment) {
    if (alignment != m_hAlignment) {
        m_hAlignment = alignment;
        updateTextureIfShown();
    }
}

void CCLabelTTF::setVerticalAlignment(CCVerticalTextAlignment alignment) {
    if (alignment != m_vAlignment) {
        m_vAlignment = alignment;
        updateTextureIfShown();
    }
}

void CCLabelTTF::enableShadow(const CCSize& shadowOffset, float shadowOpacity, float shadowBlur, bool updateTexture) {
    bool changed = !m_shadowEnabled;
    m_shadowEnabled = true;
    if (shadowOffset.width != m_shadowOffset.width || shadowOffset.height != m_shadowOffset.height) {
        m_shadowOffset = shadowOffset;
        changed = true;
    }
    if (shadowOpacity != m_shadowOpacity) {
        m_shadowOpacity = shadowOpacity;
        changed = true;
    }
    if (shadowBlur != m_shadowBlur) {
        m_shadowBlur = shadowBlur;
        changed = true;
    }
    if (changed && updateTexture) {
        this->updateTexture();
    }
}

void CCLabelTTF::updateTextureIfShown() {
    if (!m_string.empty()) {
        updateTexture();
    }
}

ccFontDefinition CCLabelTTF::prepareTextDefinition(bool adjustForResolution) {
    const float scale = adjustForResolution ? CCDirector::sharedDirector()->getContentScaleFactor() : 1.0f;
    ccFontDefinition definition;
    definition.m_fontSize = static_cast<int>(m_fFontSize * scale);
    definition.m_fontName = getFontName() ? getFontName() : "";
    definition.m_alignment = m_hAlignment;
    definition.m_vertAlignment = m_vAlignment;
    definition.m_dimensions = CCSize(m_tDimensions.width * scale, m_tDimensions.height * scale);
    if (m_strokeEnabled) {
        definition.m_stroke.m_strokeEnabled = true;
        definition.m_stroke.m_strokeColor = m_strokeColor;
        definition.m_stroke.m_strokeSize = m_strokeSize * scale;
    }
    if (m_shadowEnabled) {
        definition.m_shadow.m_shadowEnabled = true;
        definition.m_shadow.m_shadowBlur = m_shadowBlur;
        definition.m_shadow.m_shadowOpacity = m_shadowOpacity;
        definition.m_shadow.m_shadowOffset = CCSize(m_shadowOffset.width * scale, m_shadowOffset.height * scale);
    }
    definition.m_fontFillColor = m_textFillColor;
    return definition;
}

bool CCLabelTTF::updateTexture() {
    CCTexture2D* texture = new CCTexture2D();
    ccFontDefinition definition = prepareTextDefinition(true);
    texture->initWithString(m_string.c_str(), &definition);
    setTexture(texture);
    texture->release();
    const CCSize size = texture->getContentSize();
    setTextureRect(CCRect(0, 0, size.width, size.height));
    return true;
}

}  // namespace engine

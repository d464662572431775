#include "base_nodes/CCAtlasNode.h"

#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureAtlas.h"

namespace engine {

CCAtlasNode::CCAtlasNode()
    : m_uItemsPerRow(0),
      m_uItemsPerColumn(0),
      m_uItemWidth(0),
      m_uItemHeight(0),
      m_tColorUnmodified{0, 0, 0},
      m_pTextureAtlas(nullptr),
      m_bIsOpacityModifyRGB(false),
      m_tBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      m_uQuadsToDraw(0),
      m_nUniformColor(0),
      m_bIgnoreContentScaleFactor(false) {}

CCAtlasNode::~CCAtlasNode() { CC_SAFE_RELEASE(m_pTextureAtlas); }

bool CCAtlasNode::initWithTexture(CCTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                                  unsigned int itemsToRender) {
    if (!texture) {
        return false;
    }
    m_uItemWidth = tileWidth;
    m_uItemHeight = tileHeight;
    m_tColorUnmodified = rgba::kWhite;
    m_bIsOpacityModifyRGB = true;
    m_tBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

    CCTextureAtlas* atlas = new CCTextureAtlas();
    atlas->initWithTexture(texture, itemsToRender);
    setTextureAtlas(atlas);
    atlas->release();

    updateBlendFunc();
    updateOpacityModifyRGB();
    calculateMaxItems();
    m_uQuadsToDraw = itemsToRender;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture_uColor));
    m_nUniformColor = glGetUniformLocation(getShaderProgram()->getProgram(), "u_color");
    return true;
}

void CCAtlasNode::calculateMaxItems() {
    CCTexture2D* texture = m_pTextureAtlas->getTexture();
    const CCSize size = m_bIgnoreContentScaleFactor ? texture->getContentSizeInPixels() : texture->getContentSize();
    m_uItemsPerColumn = m_uItemHeight ? static_cast<unsigned int>(size.height / m_uItemHeight) : 0;
    m_uItemsPerRow = m_uItemWidth ? static_cast<unsigned int>(size.width / m_uItemWidth) : 0;
}

void CCAtlasNode::updateAtlasValues() {}

void CCAtlasNode::draw() {
    ccGLEnable(static_cast<ccGLServerState>(m_eGLServerState));
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    GLfloat colors[4] = {_displayedColor.r / 255.0f, _displayedColor.g / 255.0f, _displayedColor.b / 255.0f,
                         _displayedOpacity / 255.0f};
    m_pShaderProgram->setUniformLocationWith4fv(m_nUniformColor, colors, 1);
    m_pTextureAtlas->drawNumberOfQuads(m_uQuadsToDraw, 0);
}

const ccColor3B& CCAtlasNode::getColor() { return m_bIsOpacityModifyRGB ? m_tColorUnmodified : CCNodeRGBA::getColor(); }

void CCAtlasNode::setColor(const ccColor3B& color) {
    m_tColorUnmodified = color;
    ccColor3B shown = color;
    if (m_bIsOpacityModifyRGB) {
        shown.r = static_cast<GLubyte>(shown.r * _displayedOpacity / 255);
        shown.g = static_cast<GLubyte>(shown.g * _displayedOpacity / 255);
        shown.b = static_cast<GLubyte>(shown.b * _displayedOpacity / 255);
    }
    CCNodeRGBA::setColor(shown);
}

void CCAtlasNode::setOpacity(GLubyte opacity) {
    CCNodeRGBA::setOpacity(opacity);
    if (m_bIsOpacityModifyRGB) {
        setColor(m_tColorUnmodified);
    }
}

void CCAtlasNode::setOpacityModifyRGB(bool value) {
    const ccColor3B oldColor = getColor();
    m_bIsOpacityModifyRGB = value;
    setColor(oldColor);
}

bool CCAtlasNode::isOpacityModifyRGB() { return m_bIsOpacityModifyRGB; }

void CCAtlasNode::updateBlendFunc() {
    if (!m_pTextureAtlas->getTexture()->hasPremultipliedAlpha()) {
        m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    }
}

void CCAtlasNode::updateOpacityModifyRGB() {
    m_bIsOpacityModifyRGB = m_pTextureAtlas->getTexture()->hasPremultipliedAlpha();
}

CCTextureAtlas* CCAtlasNode::getTextureAtlas() { return m_pTextureAtlas; }

void CCAtlasNode::setTextureAtlas(CCTextureAtlas* textureAtlas) {
    CC_SAFE_RETAIN(textureAtlas);
    CC_SAFE_RELEASE(m_pTextureAtlas);
    m_pTextureAtlas = textureAtlas;
}

ccBlendFunc CCAtlasNode::getBlendFunc() { return m_tBlendFunc; }

void CCAtlasNode::setBlendFunc(ccBlendFunc blendFunc) { m_tBlendFunc = blendFunc; }

unsigned int CCAtlasNode::getQuadsToDraw() { return m_uQuadsToDraw; }

void CCAtlasNode::setQuadsToDraw(unsigned int quadsToDraw) { m_uQuadsToDraw = quadsToDraw; }

CCTexture2D* CCAtlasNode::getTexture() { return m_pTextureAtlas->getTexture(); }

void CCAtlasNode::setTexture(CCTexture2D* texture) {
    m_pTextureAtlas->setTexture(texture);
    updateBlendFunc();
    updateOpacityModifyRGB();
}

void CCAtlasNode::setIgnoreContentScaleFactor(bool ignoreContentScaleFactor) {
    m_bIgnoreContentScaleFactor = ignoreContentScaleFactor;
}

}  // namespace engine
